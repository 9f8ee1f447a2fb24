#pragma once

// Settings by number. Every read goes to the profile, so a value written
// anywhere is seen at once; a value never written reads as the table default.

#include "model/DisplayPrefs.h"
#include "model/SettingsTable.h"
#include "platform/core/SettingsProfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

class SettingsStore {
public:
    explicit SettingsStore(SettingsProfile& profile) : m_profile(profile) {}

    // The stored text, else the default, else empty. The slot selects the
    // column slot (id 25) or statistic column (id 46) and is ignored otherwise.
    std::u16string ReadSettingString(SettingId id, int slot = -1) const;
    // The text read as a base-10 number: leading blanks, an optional sign and
    // the digits up to the first other character; no digits give 0. Values
    // beyond the range of long are clamped.
    long ReadSettingNumber(SettingId id, int slot = -1) const;
    // The alias ids 25 and 46 and ids outside the table write nothing.
    void WriteSettingString(SettingId id, std::u16string_view text);
    void WriteSettingNumber(SettingId id, long value);

    std::optional<SettingRow> LookupSetting(SettingId id, int slot = -1) const {
        return fellstride::LookupSetting(id, slot);
    }

    // The profile itself, for the groups whose keys are not in the fixed table
    // (such as one value per equipment item).
    SettingsProfile& Profile() const { return m_profile; }

private:
    SettingsProfile& m_profile;
};

// The leading number of a text, as ReadSettingNumber reads it.
long ParseSettingNumber(std::u16string_view text);

DisplayPrefs LoadDisplayPrefs(const SettingsStore& settings);

} // namespace fellstride
