#include "model/SettingsTable.h"

#include "platform/core/ProgramIdentity.h"

#include <array>
#include <string_view>

namespace fellstride {

namespace {

struct FixedRow {
    SettingId id;
    std::u16string_view section;
    std::u16string_view key;
    const char16_t* defaultText; // nullptr: no default
};

constexpr std::u16string_view kGeneral = u"General";
constexpr std::u16string_view kLogView = u"LogView";
constexpr std::u16string_view kDataEntry = u"DataEntry";
constexpr std::u16string_view kStatistics = u"Statistics";

constexpr std::array kFixedRows{
    FixedRow{SettingId::Init, kGeneral, u"Init", nullptr},
    FixedRow{SettingId::DataFile, kGeneral, u"DataFile", kDefaultDataFile},
    FixedRow{SettingId::WeekStarts, kStatistics, u"WeekStarts", u"0"},
    FixedRow{SettingId::LogDistFmt, kLogView, u"DistFmt", u"0"},
    FixedRow{SettingId::StatDistFmt, kStatistics, u"DistFmt", u"0"},
    FixedRow{SettingId::UserField, kDataEntry, u"UserField", nullptr},
    FixedRow{SettingId::HeartRate, kDataEntry, u"HeartRate", u"1"},
    FixedRow{SettingId::Weight, kDataEntry, u"Weight", u"1"},
    FixedRow{SettingId::Equipment, kDataEntry, u"Equipment", u"1"},
    FixedRow{SettingId::Event, kDataEntry, u"Event", u"1"},
    FixedRow{SettingId::DefaultWeight, kDataEntry, u"DefaultWeight", u"0"},
    FixedRow{SettingId::DefaultWeightInKg, kDataEntry, u"DefaultWeightInKg", u"0"},
    FixedRow{SettingId::DefaultWeightAuto, kDataEntry, u"DefaultWeightAuto", u"0"},
    FixedRow{SettingId::PrevActivity, kDataEntry, u"PrevActivity", u"0"},
    FixedRow{SettingId::PrevTemp, kDataEntry, u"PrevTemp", u"0"},
    FixedRow{SettingId::PrevEnviron, kDataEntry, u"PrevEnviron", u"0"},
    FixedRow{SettingId::CategoryFilter, kGeneral, u"CategoryFilter", u"-1"},
    FixedRow{SettingId::EventFilter, kGeneral, u"EventFilter", u"-1"},
    FixedRow{SettingId::EquipmentFilter, kGeneral, u"EquipmentFilter", u"-1"},
    FixedRow{SettingId::ActivityFilter, kGeneral, u"ActivityFilter", u"-1"},
    FixedRow{SettingId::DateFmt, kLogView, u"DateFmt", u"0"},
    FixedRow{SettingId::ViewModePref, kGeneral, u"ViewModePref", u"0"},
    FixedRow{SettingId::DatePresetMode, kDataEntry, u"DatePresetMode", u"0"},
    FixedRow{SettingId::PrevDay, kDataEntry, u"PrevDay", u"0"},
    FixedRow{SettingId::PrevMonth, kDataEntry, u"PrevMonth", u"0"},
    FixedRow{SettingId::PrevYear, kDataEntry, u"PrevYear", u"0"},
    FixedRow{SettingId::ExactTemp, kDataEntry, u"ExactTemp", u"0"},
    FixedRow{SettingId::ExactTempUnits, kDataEntry, u"ExactTempUnits", u"0"},
};

constexpr std::array<int, kColumnSlotCount> kSlotDefaults{1, 2, 3,  4,  11, 5,  6,  7, 8,
                                                          0, 9, 10, 12, 13, 14, 15, 0};

std::u16string NumberText(int value) {
    std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

SettingRow ColumnSlotRow(int slot) {
    return {std::u16string(kLogView), u"Col_" + NumberText(slot),
            NumberText(DefaultColumnOfSlot(slot))};
}

SettingRow StatColumnRow(int n) {
    // n - 1 computed in long so that no slot number can overflow.
    std::string fallback = std::to_string(static_cast<long>(n) - 1);
    return {std::u16string(kStatistics), u"StatCol" + NumberText(n),
            std::u16string(fallback.begin(), fallback.end())};
}

} // namespace

int DefaultColumnOfSlot(int slot) {
    if (slot < 0 || slot >= kColumnSlotCount) {
        return -1;
    }
    return kSlotDefaults[static_cast<std::size_t>(slot)];
}

std::optional<SettingRow> LookupSetting(SettingId id, int slot) {
    const int number = static_cast<int>(id);
    const int firstSlot = static_cast<int>(SettingId::ColumnSlot0);
    if (number >= firstSlot && number < firstSlot + kColumnSlotCount) {
        return ColumnSlotRow(number - firstSlot);
    }
    if (id == SettingId::ColumnSlot) {
        return ColumnSlotRow(slot >= 0 && slot < kColumnSlotCount ? slot : 0);
    }
    if (id == SettingId::StatCol) {
        return StatColumnRow(slot);
    }
    for (const FixedRow& row : kFixedRows) {
        if (row.id == id) {
            std::optional<std::u16string> fallback;
            if (row.defaultText != nullptr) {
                fallback = row.defaultText;
            }
            return SettingRow{std::u16string(row.section), std::u16string(row.key), fallback};
        }
    }
    return std::nullopt;
}

} // namespace fellstride
