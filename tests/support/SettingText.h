#pragma once

// A setting's text as the settings file holds it, written or read past the
// row's kind: what a hand-edited or older file holds, and what the program
// wrote, byte for byte.

#include "model/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace fellstride::test {

template <class Row>
void WriteSettingText(SettingsProfile& profile, const Row& row, std::u16string_view text) {
    profile.Write(row.name.section, row.name.key, text);
}

template <class Row>
void WriteSettingText(SettingsProfile& profile, const NumberedRows<Row>& rows, int n,
                      std::u16string_view text) {
    profile.Write(rows.row.name.section, SettingsStore::KeyOf(rows, n), text);
}

// Nothing when the value was never written.
template <class Row>
std::optional<std::u16string> ReadSettingText(const SettingsSource& profile, const Row& row) {
    return profile.Read(row.name.section, row.name.key);
}

template <class Row>
std::optional<std::u16string> ReadSettingText(const SettingsSource& profile,
                                              const NumberedRows<Row>& rows, int n) {
    return profile.Read(rows.row.name.section, SettingsStore::KeyOf(rows, n));
}

} // namespace fellstride::test
