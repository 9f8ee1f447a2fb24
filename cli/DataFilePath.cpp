/*
 * Picks the data file's path. --file wins as given; otherwise the DataFile setting is read and
 * passed through ResolveDataFilePath to get the path.
 */
#include "cli/DataFilePath.h"

#include "model/SettingsStore.h"
#include "platform/core/ProgramFolders.h"
#include "platform/core/Utf8.h"

namespace fellstride::cli {

DataFileChoice ChooseDataFile(const std::optional<std::string>& fileOption,
                              const SettingsStore& settings) {
    if (fileOption) {
        return {*fileOption, {}};
    }
    const std::u16string dataFile = settings.Read(setting::DataFile);
    // An empty setting gives an empty path with a sentence in error; callers take the empty path
    // as the sign to report it.
    if (dataFile.empty()) {
        return {{}, "The setting General/DataFile is empty, so there is no data file to read."};
    }
    return {ResolveDataFilePath(ToUtf8(dataFile)), {}};
}

} // namespace fellstride::cli
