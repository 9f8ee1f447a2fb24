#include "tests/gui_support/QtTestApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fellstride::test {

namespace {

int g_argc = 1;
char g_name[] = "fellstride_gui_tests";
char* g_argv[] = {g_name, nullptr};
QApplication* g_pApp = nullptr;

QTemporaryDir& Home() {
    static QTemporaryDir home;
    return home;
}

// The application goes before the exit handlers run: destroyed among them it
// would outlive the toolkit's own statics and crash at exit.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EnsureQtApplication(); }
    void TearDown() override {
        delete g_pApp;
        g_pApp = nullptr;
    }
};

[[maybe_unused]] const ::testing::Environment* const g_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

void EnsureQtApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    setenv("XDG_CONFIG_HOME", qPrintable(TestHome() + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(TestHome() + "/data"), 1);
    // The lock by inode lives in the runtime folder, which must be private.
    const QString runtime = TestHome() + "/run";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", qPrintable(runtime), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_pApp = new QApplication(g_argc, g_argv);
}

QString TestHome() {
    return Home().path();
}

} // namespace fellstride::test
