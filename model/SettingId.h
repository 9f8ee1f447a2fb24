#pragma once

// Every preference and remembered value is named by one of these numbers; the
// settings table maps each to its section, key and default text.

namespace fellstride {

enum class SettingId : int {
    Init = 1,
    DataFile = 2,
    WeekStarts = 5,
    LogDistFmt = 6,
    StatDistFmt = 7,
    ColumnSlot0 = 8, // ColumnSlot0 + n for slot n, 0-16 (settings 8-24)
    ColumnSlot = 25, // read with a slot number n: setting 8 + n
    UserField = 26,
    HeartRate = 27,
    Weight = 28,
    Equipment = 29,
    Event = 30,
    DefaultWeight = 34,
    DefaultWeightInKg = 35,
    DefaultWeightAuto = 36,
    PrevActivity = 37,
    PrevTemp = 38,
    PrevEnviron = 39,
    CategoryFilter = 40,
    EventFilter = 41,
    EquipmentFilter = 42,
    ActivityFilter = 43,
    StatCol = 46, // read with n = 1 to 9: "StatCol" followed by n
    DateFmt = 47,
    ViewModePref = 48,
    DatePresetMode = 50,
    PrevDay = 51,
    PrevMonth = 52,
    PrevYear = 53,
    ExactTemp = 55,
    ExactTempUnits = 56,
};

inline constexpr int kColumnSlotCount = 17;

constexpr SettingId ColumnSlotSetting(int slot) {
    return static_cast<SettingId>(static_cast<int>(SettingId::ColumnSlot0) + slot);
}

} // namespace fellstride
