#pragma once

// The Summary Screen's "Equipment" time frame: one row per equipment item with
// the entries that pass the filters, and each item's retirement mark, which
// follows the whole log's distance whatever the filters.

#include "model/EquipmentRetirement.h"
#include "model/SummaryComputer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fellstride {

struct EquipmentRow {
    std::uint16_t id = 0;
    std::u16string name;
    std::uint32_t entryCount = 0;
    float distanceSum = 0.0f; // in the summary unit
    std::uint32_t durationSum = 0;
    LocalDate first; // year 0 while unused
    LocalDate last;
    std::u16string firstText; // the dates as the Log Screen shows them
    std::u16string lastText;
    float retirement = 0.0f; // in the summary unit; 0 without a distance
    bool retired = false;    // the whole log's distance has reached it
};

struct EquipmentSummary {
    std::vector<EquipmentRow> rows; // in list order, used or not
    bool inKm = false;
};

EquipmentSummary ComputeEquipmentSummary(const DataFileStore& store, const SummaryInput& input,
                                         const SettingsStore& settings);
// The same over the open log's records.
EquipmentSummary ComputeEquipmentSummary(const LogDocument& log, const SummaryInput& input,
                                         const SettingsStore& settings);

// The whole log's distance per equipment id in km, deleted records aside.
EquipmentDistances EquipmentDistancesKm(const DataFileStore& store, const AppInfoBlock* appInfo,
                                        const DisplayPrefs& prefs);
// The same for the open log, with its own block; none before it is loaded.
EquipmentDistances EquipmentDistancesKm(const LogDocument& log, const DisplayPrefs& prefs);

inline constexpr int kEquipmentColumnCount = 7;
// "Equipment", "Count", "Distance", "Total Duration", "First Used", "Last Used",
// "Retire At"; empty outside 0-6.
std::u16string_view EquipmentColumnTitle(int column);
// The text of one cell; a retired item's "Retire At" ends in " (past)".
std::u16string FormatEquipmentCell(const EquipmentRow& row, int column, bool km);

} // namespace fellstride
