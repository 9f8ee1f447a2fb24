#pragma once

// The fixed table that names each setting: its section, key and default text.

#include "model/SettingId.h"

#include <optional>
#include <string>

namespace fellstride {

struct SettingRow {
    std::u16string section;
    std::u16string key;
    std::optional<std::u16string> defaultText; // absent: reads as empty
};

// The row of a setting. The column slot alias (25) and the statistic columns
// (46) take the slot number; every other id ignores it. Ids outside the table
// give nothing.
std::optional<SettingRow> LookupSetting(SettingId id, int slot = -1);

// The default column id of Log Screen column slot 0-16, or -1 outside.
int DefaultColumnOfSlot(int slot);

} // namespace fellstride
