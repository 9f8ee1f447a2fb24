/*
 * Finds the program's folders from the XDG variables, falling back to defaults below HOME, and
 * builds the data and settings paths from them. These paths are text only, except that
 * RuntimeFolderPath checks its folder with stat and MakeDataFolderFor creates folders.
 */
#include "platform/core/ProgramFolders.h"

#include "platform/core/PathParts.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Utf8.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string HomeFolder() {
    const std::string home = Environment("HOME");
    return CleanPath(home.empty() ? "/" : home);
}

// An XDG folder: the variable as it stands when set and not empty, else the
// default below the home folder.
std::string XdgFolder(const char* variable, const char* belowHome) {
    std::string folder = Environment(variable);
    // A set value is taken as it stands, uncleaned; only the home folder passes through CleanPath.
    return folder.empty() ? HomeFolder() + belowHome : folder;
}

std::string ProgramName() {
    return ToUtf8(kProgramName);
}

} // namespace

std::string ProgramDataFolderPath() {
    return XdgFolder("XDG_DATA_HOME", "/.local/share") + "/" + ProgramName();
}

std::string RuntimeFolderPath() {
    const std::string folder = Environment("XDG_RUNTIME_DIR");
    struct stat info {};
    // Refused unless it is an existing folder owned by this user.
    if (folder.empty() || ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        return {};
    }
    return folder;
}

void MakeDataFolderFor(const std::string& dataPath) {
    const std::string folder = ProgramDataFolderPath();
    // Both sides are cleaned, so "a//b/" matches "a/b". A data file outside the program's folder
    // never makes folders.
    if (CleanPath(FolderOf(dataPath)) == CleanPath(folder)) {
        // A folder that cannot be made shows up as the save's own error.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
}

std::string ResolveDataFilePath(std::string_view dataFile) {
    if (dataFile.starts_with('/')) {
        return std::string(dataFile);
    }
    // Only a relative path is cleaned, so "../x" lands beside the program's folder.
    return CleanPath(ProgramDataFolderPath() + "/" + std::string(dataFile));
}

std::vector<std::string> ProgramSettingsFilePaths() {
    const std::string name = ProgramName();
    const std::string user = XdgFolder("XDG_CONFIG_HOME", "/.config") + "/";
    const std::string system = "/etc/xdg/";
    return {user + name + "/" + name + ".ini", user + name + ".ini",
            system + name + "/" + name + ".ini", system + name + ".ini"};
}

} // namespace fellstride
