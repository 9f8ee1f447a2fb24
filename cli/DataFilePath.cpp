#include "cli/DataFilePath.h"

#include "model/SettingsStore.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/QtText.h"

namespace fellstride::cli {

DataFileChoice ChooseDataFile(const std::optional<std::string>& fileOption,
                              const SettingsStore& settings) {
    if (fileOption) {
        return {*fileOption, {}};
    }
    const QString dataFile = ToQString(settings.ReadSettingString(SettingId::DataFile));
    if (dataFile.isEmpty()) {
        return {{}, "The setting General/DataFile is empty, so there is no data file to read."};
    }
    if (!dataFile.startsWith(QLatin1Char('/')) && ProgramDataFolder().isEmpty()) {
        return {{}, "The user's data folder is unknown, so the data file cannot be found."};
    }
    return {DataFilePath(dataFile).toStdString(), {}};
}

} // namespace fellstride::cli
