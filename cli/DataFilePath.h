#pragma once

// Which data file a run reads: --file as given (a relative path is relative
// to the current folder), else the "DataFile" setting, which when relative
// lives in the user's data folder, $XDG_DATA_HOME/FellstridePPC/.

#include <optional>
#include <string>

namespace fellstride {
class SettingsStore;
}

namespace fellstride::cli {

struct DataFileChoice {
    std::string path;  // UTF-8
    std::string error; // one sentence when path is empty
};

DataFileChoice ChooseDataFile(const std::optional<std::string>& fileOption,
                              const SettingsStore& settings);

} // namespace fellstride::cli
