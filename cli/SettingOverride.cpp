/*
 * Splits one SECTION/KEY=VALUE at its first '/' and its first '='. It checks the section and key
 * against the settings table and writes the value into the profile, returning an empty string on
 * success.
 */
#include "cli/SettingOverride.h"

#include "model/SettingsTable.h"
#include "platform/core/SettingsProfile.h"
#include "platform/core/Utf8.h"

namespace fellstride::cli {

std::string ApplySettingOverride(SettingsProfile& profile, const std::string& assignment) {
    const auto slash = assignment.find('/');
    const auto equals = assignment.find('=');
    // An '=' before the '/' is refused, so "A=b/c" is an error. A '/' inside VALUE is kept, as in
    // "General/DataFile=logs/x.dat".
    if (slash == std::string::npos || equals == std::string::npos || equals < slash) {
        return "The setting \"" + assignment + "\" is not written SECTION/KEY=VALUE.";
    }
    const std::u16string section = FromUtf8(assignment.substr(0, slash));
    const std::u16string key = FromUtf8(assignment.substr(slash + 1, equals - slash - 1));
    if (!IsSettingKey(section, key)) {
        return "There is no setting \"" + assignment.substr(0, equals) + "\".";
    }
    profile.Write(section, key, FromUtf8(assignment.substr(equals + 1)));
    return {};
}

} // namespace fellstride::cli
