#pragma once

// One --set SECTION/KEY=VALUE: a setting of the table overridden for this run.

#include <string>

namespace fellstride {
class SettingsProfile;
}

namespace fellstride::cli {

// Writes the value into the profile when SECTION/KEY names a row of the
// settings table; otherwise returns a sentence saying what is wrong.
std::string ApplySettingOverride(SettingsProfile& profile, const std::string& assignment);

} // namespace fellstride::cli
