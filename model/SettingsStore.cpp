#include "model/SettingsStore.h"

#include "model/DefaultWeight.h"
#include "model/SettingChoices.h"

#include <climits>
#include <string>

namespace fellstride {

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

long ParseSettingNumber(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate towards the sign so that LONG_MIN itself is reachable.
    long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const long digit = text[i] - u'0';
        if (negative) {
            if (value < (LONG_MIN + digit) / 10) {
                return LONG_MIN;
            }
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10) {
                return LONG_MAX;
            }
            value = value * 10 + digit;
        }
    }
    return value;
}

std::u16string SettingsStore::ReadSettingString(SettingId id, int slot) const {
    std::optional<SettingRow> row = LookupSetting(id, slot);
    if (!row) {
        return {};
    }
    if (std::optional<std::u16string> stored = m_profile.Read(row->section, row->key)) {
        return *stored;
    }
    return row->defaultText.value_or(std::u16string());
}

long SettingsStore::ReadSettingNumber(SettingId id, int slot) const {
    return ParseSettingNumber(ReadSettingString(id, slot));
}

void SettingsStore::WriteSettingString(SettingId id, std::u16string_view text) {
    if (id == SettingId::ColumnSlot || id == SettingId::StatCol) {
        return;
    }
    if (std::optional<SettingRow> row = LookupSetting(id)) {
        m_profile.Write(row->section, row->key, text);
    }
}

void SettingsStore::WriteSettingNumber(SettingId id, long value) {
    std::string digits = std::to_string(value);
    WriteSettingString(id, std::u16string(digits.begin(), digits.end()));
}

DisplayPrefs LoadDisplayPrefs(const SettingsStore& settings) {
    DisplayPrefs prefs;
    const long logUnits = settings.ReadSettingNumber(SettingId::LogDistFmt);
    if (logUnits == 1) {
        prefs.flags |= DisplayPrefs::kLogAlwaysMiles;
    } else if (logUnits == 2) {
        prefs.flags |= DisplayPrefs::kLogAlwaysKm;
    }
    if (settings.ReadSettingNumber(SettingId::StatDistFmt) == 1) {
        prefs.flags |= DisplayPrefs::kSummaryInKm;
    }
    const DefaultWeight weight = ReadDefaultWeight(settings);
    prefs.defaultWeight = static_cast<std::uint16_t>(weight.value);
    if (weight.inKg) {
        prefs.defaultWeight |= DisplayPrefs::kDefaultWeightInKg;
    }
    prefs.dateFormat = DateFormatInEffect(settings.ReadSettingNumber(SettingId::DateFmt));
    return prefs;
}

} // namespace fellstride
