#include "cli/SettingOverride.h"

#include "model/SettingsTable.h"
#include "platform/core/SettingsProfile.h"
#include "platform/core/Utf8.h"

#include <vector>

namespace fellstride::cli {

namespace {

// Every section and key the table names, the numbered rows included.
std::vector<SettingRow> KnownSettings() {
    std::vector<SettingRow> rows;
    for (int id = 1; id <= 64; ++id) {
        const auto settingId = static_cast<SettingId>(id);
        if (settingId == SettingId::ColumnSlot || settingId == SettingId::StatCol) {
            continue;
        }
        if (auto row = LookupSetting(settingId)) {
            rows.push_back(*row);
        }
    }
    for (int n = 1; n <= 9; ++n) {
        rows.push_back(*LookupSetting(SettingId::StatCol, n));
    }
    return rows;
}

} // namespace

std::string ApplySettingOverride(SettingsProfile& profile, const std::string& assignment) {
    const auto slash = assignment.find('/');
    const auto equals = assignment.find('=');
    if (slash == std::string::npos || equals == std::string::npos || equals < slash) {
        return "The setting \"" + assignment + "\" is not written SECTION/KEY=VALUE.";
    }
    const std::u16string section = FromUtf8(assignment.substr(0, slash));
    const std::u16string key = FromUtf8(assignment.substr(slash + 1, equals - slash - 1));
    for (const SettingRow& row : KnownSettings()) {
        if (row.section == section && row.key == key) {
            profile.Write(section, key, FromUtf8(assignment.substr(equals + 1)));
            return {};
        }
    }
    return "There is no setting \"" + assignment.substr(0, equals) + "\".";
}

} // namespace fellstride::cli
