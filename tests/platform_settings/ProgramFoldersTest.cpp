// The program's folders found without Qt are the folders Qt gives, whatever
// the environment says.

#include "platform/core/ProgramFolders.h"
#include "platform/core/PathParts.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fellstride {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The old value is read before the new one is set; an unset variable leaves m_old empty. Only
    // the pointer to name is kept, so it must outlive this object (the callers pass literals).
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        Set(value);
    }
    // Restores the state found: unset if it was unset, otherwise the old text, even an empty one.
    ~ScopedEnvironment() { Set(m_old); }
    // Not copyable, so each variable is restored exactly once.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // nullopt unsets the variable; any string, even an empty one, sets it.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_name, value->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// What Qt gives for the same folder and files.
QString QtDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/FellstridePPC");
}

// Absolute names are returned as given, not cleaned: "/abs/../y.dat" stays as it is. Relative
// names are joined to the data folder and cleaned, so "sub/../x.dat" becomes the folder plus
// "/x.dat".
QString QtDataFilePath(const QString& dataFile) {
    return QDir::isAbsolutePath(dataFile) ? dataFile
                                          : QDir::cleanPath(QtDataFolder() + '/' + dataFile);
}

TEST(ProgramFolders, GiveTheWindowsDataPathInEveryEnvironment) {
    struct Environment {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
    };
    // The expected folder comes from Qt in each environment, so ProgramDataFolderPath must agree
    // with it where the variables are unset, empty, relative, end in slashes or hold "." and "..".
    const Environment environments[] = {
        {std::nullopt, "/home/runner"},
        {"", "/home/runner/"},
        {"/srv/data", "/home/runner"},
        {"/srv/data/", std::nullopt},
        {"/srv//x/../data/.", "/home/runner"},
        {"relative/data", "/home/runner"},
        {std::nullopt, ""},
        {std::nullopt, std::nullopt},
        {std::nullopt, "/home/l\xc3\xa4ufer/./x/.."},
    };
    // Relative names with "..", including more ".." than the folder is deep, absolute names,
    // non-ASCII names and a name ending in a slash.
    const char* const dataFiles[] = {
        "Fellstride.dat",
        "sub/../x.dat",
        "./a b, c.dat",
        "../up.dat",
        "../../../../../../root.dat",
        "/abs/x.dat",
        "/abs/../y.dat",
        "L\xc3\xa4ufe.dat",
        "dir/",
    };
    for (const Environment& environment : environments) {
        // Both scopes end with each iteration, in reverse order, so every environment starts from
        // the variables the run began with.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", environment.dataHome);
        const ScopedEnvironment home("HOME", environment.home);
        SCOPED_TRACE(environment.dataHome.value_or("(unset)") + " " +
                     environment.home.value_or("(unset)"));
        // Qt is asked inside the same scopes, so both sides see the same environment.
        EXPECT_EQ(ProgramDataFolderPath(), QtDataFolder().toStdString());
        for (const char* dataFile : dataFiles) {
            EXPECT_EQ(ResolveDataFilePath(dataFile),
                      QtDataFilePath(QString::fromUtf8(dataFile)).toStdString())
                << dataFile;
        }
    }
}

// The locks by inode live where Qt's runtime folder is, when that is the
// user's own; elsewhere there is none (Qt would make one in /tmp).
TEST(ProgramFolders, RuntimeFolderIsTheUsersOwnOrNone) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string own = folder.path().toStdString();
    // Owner-only permissions make the folder count as the user's own runtime folder.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", own);
        EXPECT_EQ(RuntimeFolderPath(), own);
        // With a usable folder the result must also be exactly what Qt gives.
        EXPECT_EQ(RuntimeFolderPath(),
                  QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString());
    }
    // Unset, empty, and a folder that does not exist all give an empty path.
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(own + "/missing")}) {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", value);
        EXPECT_EQ(RuntimeFolderPath(), "") << value.value_or("(unset)");
    }
}

TEST(ProgramFolders, CleanPathCleansAsQt) {
    // Edge cases: empty, root, doubled slashes, ".." above the root or above the start of a
    // relative path, trailing slashes, and "..." or "..a", which are ordinary names, not dots.
    for (const char* path : {"",
                             ".",
                             "..",
                             "/",
                             "//",
                             "/..",
                             "/../a",
                             "a/..",
                             "a/../..",
                             "../a",
                             "./a",
                             "a/./b/",
                             "a//b",
                             "//a",
                             "/a/b/../../..",
                             "a/b/../../../c",
                             "x/../",
                             "./..",
                             "a/.../b",
                             "/./",
                             "a/.",
                             "/a/./../b/.",
                             "..a/b..",
                             "/a b/c,d"}) {
        EXPECT_EQ(CleanPath(path), QDir::cleanPath(QString::fromUtf8(path)).toStdString()) << path;
    }
}

} // namespace
} // namespace fellstride
