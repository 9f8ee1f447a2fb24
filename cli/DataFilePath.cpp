#include "cli/DataFilePath.h"

#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"

#include <cstdlib>

namespace fellstride::cli {

namespace {

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
std::optional<std::string> UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg);
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        return std::nullopt;
    }
    return std::string(home) + "/.local/share";
}

} // namespace

DataFileChoice ChooseDataFile(const std::optional<std::string>& fileOption,
                              const SettingsStore& settings) {
    if (fileOption) {
        return {*fileOption, {}};
    }
    const std::string dataFile = ToUtf8(settings.ReadSettingString(SettingId::DataFile));
    if (dataFile.empty()) {
        return {{}, "The setting General/DataFile is empty, so there is no data file to read."};
    }
    if (dataFile.front() == '/') {
        return {dataFile, {}};
    }
    const std::optional<std::string> folder = UserDataFolder();
    if (!folder) {
        return {{}, "Neither XDG_DATA_HOME nor HOME is set, so the data folder is unknown."};
    }
    return {*folder + "/FellstridePPC/" + dataFile, {}};
}

} // namespace fellstride::cli
