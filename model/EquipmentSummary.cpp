/*
 * Builds the Summary Screen's equipment table from the log's live entries. One row is made per
 * equipment slot of the block, in slot order, and each entry that passes the filters is added to
 * the row of its slot. A second, unfiltered walk totals each item's km, and that total is compared
 * with the retirement distance from the settings to mark retired items. The column titles and
 * FormatEquipmentCell then turn each row into table text, one case per title.
 */
#include "model/EquipmentSummary.h"

#include "model/AppInfoBlock.h"
#include "model/EntryFormat.h"
#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "model/NumberText.h"
#include "model/SummaryFormat.h"
#include "model/TimeFormat.h"
#include "platform/core/UserText.h"

#include <array>

namespace fellstride {

namespace {

// Kept in the order of FormatEquipmentCell's cases, so one column number gives both its title and
// its text.
constexpr std::array<std::u16string_view, kEquipmentColumnCount> kEquipmentTitles{
    FS_TR_U16("Statistic", "Equipment"),  FS_TR_U16("Statistic", "Count"),
    FS_TR_U16("Statistic", "Distance"),   FS_TR_U16("Statistic", "Total Duration"),
    FS_TR_U16("Statistic", "First Used"), FS_TR_U16("Statistic", "Last Used"),
    FS_TR_U16("Statistic", "Retire At")};

void AddToRow(EquipmentRow& row, const LogEntry& entry, bool inKm) {
    const LocalDate date{entry.GetYear(), entry.GetMonth(), entry.GetDay()};
    ++row.entryCount;
    row.distanceSum += SummaryDistance(entry, inKm);
    row.durationSum += entry.GetDurationSeconds();
    // Year 0 marks a row with no entry yet; the strict comparisons keep the first-walked entry's
    // text when two entries share a date.
    if (row.first.year == 0 || date < row.first) {
        row.first = date;
        row.firstText = FormatEntryDate(entry);
    }
    if (row.last.year == 0 || row.last < date) {
        row.last = date;
        row.lastText = FormatEntryDate(entry);
    }
}

} // namespace

EquipmentDistances EquipmentDistancesKm(const DataFileStore& store, const AppInfoBlock* appInfo,
                                        const DisplayPrefs& prefs) {
    EquipmentDistances totals;
    // Without a block no equipment slot can be found, so there are no totals.
    if (appInfo == nullptr) {
        return totals;
    }
    LogEntry entry(&prefs, appInfo);
    for (const LiveEntry& live : LiveEntries(store)) {
        live.Decode(entry);
        if (appInfo->FindEquipmentSlot(entry.GetEquipmentId()) >= 0) {
            // Always km, whatever the summary unit, so the total compares with the km that
            // ReadRetirementKm returns; entries whose id has no slot are left out.
            totals[entry.GetEquipmentId()] += SummaryDistance(entry, true);
        }
    }
    return totals;
}

EquipmentSummary ComputeEquipmentSummary(const DataFileStore& store, const SummaryInput& input,
                                         const SettingsStore& settings) {
    EquipmentSummary summary;
    summary.inKm = input.prefs.SummaryInKm();
    const AppInfoBlock* appInfo = input.appInfo;
    if (appInfo == nullptr) {
        return summary;
    }
    // Rows are pushed in slot order, so a slot number found later indexes its own row; unused
    // items keep zero counts.
    for (int slot = 0; slot < appInfo->EquipmentCount(); ++slot) {
        EquipmentRow row;
        row.id = appInfo->equipmentIds[slot];
        row.name = appInfo->EquipmentName(slot);
        summary.rows.push_back(std::move(row));
    }
    LogEntry entry(&input.prefs, appInfo);
    for (const LiveEntry& live : LiveEntries(store)) {
        live.Decode(entry);
        const int slot = appInfo->FindEquipmentSlot(entry.GetEquipmentId());
        if (slot >= 0 && slot < static_cast<int>(summary.rows.size()) &&
            PassesFilters(input.filters, *live.record, entry)) {
            AddToRow(summary.rows[static_cast<std::size_t>(slot)], entry, summary.inKm);
        }
    }
    // A separate walk without the filters, so an item filtered down to a few entries is still
    // marked by its whole distance.
    const EquipmentDistances totals = EquipmentDistancesKm(store, appInfo, input.prefs);
    for (EquipmentRow& row : summary.rows) {
        const float retirementKm = ReadRetirementKm(settings, row.id);
        const auto total = totals.find(row.id);
        row.retirement = KmToSummaryUnit(retirementKm, summary.inKm);
        // For example, an 800 km distance and an 812.5 km total give retired; with no distance (0)
        // or no entry for the id, never.
        row.retired = retirementKm > 0.0f && total != totals.end() && total->second >= retirementKm;
    }
    return summary;
}

EquipmentSummary ComputeEquipmentSummary(const LogDocument& log, const SummaryInput& input,
                                         const SettingsStore& settings) {
    if (!log.IsLoaded()) {
        // The unit is still set, so an empty table formats in the user's unit.
        return {.rows = {}, .inKm = input.prefs.SummaryInKm()};
    }
    return ComputeEquipmentSummary(log.Store(), input, settings);
}

EquipmentDistances EquipmentDistancesKm(const LogDocument& log, const DisplayPrefs& prefs) {
    if (!log.IsLoaded()) {
        return {};
    }
    return EquipmentDistancesKm(log.Store(), &log.AppInfo(), prefs);
}

std::u16string_view EquipmentColumnTitle(int column) {
    if (column < 0 || column >= kEquipmentColumnCount) {
        return {};
    }
    return kEquipmentTitles[static_cast<std::size_t>(column)];
}

std::u16string FormatEquipmentCell(const EquipmentRow& row, int column, bool km) {
    switch (column) {
    case 0:
        return row.name;
    case 1:
        return IntText(row.entryCount);
    case 2:
        return DistanceTotalText(row.distanceSum, km);
    case 3:
        return FormatClock(row.durationSum);
    case 4:
        return row.firstText;
    case 5:
        return row.lastText;
    case 6:
        // The negated test also treats a NaN as no distance.
        if (!(row.retirement > 0.0f)) {
            return {};
        }
        return DistanceTotalText(row.retirement, km) + (row.retired ? u" (past)" : u"");
    default:
        return {};
    }
}

} // namespace fellstride
