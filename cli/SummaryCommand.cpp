/*
 * Prints the Summary Screen as CSV for the time frame chosen by --mode. The Equipment frame gets
 * its own columns and rows from ComputeEquipmentSummary. Every other frame goes through
 * ComputeSummary with a clock, fixed to --today when given, and writes a header row and then one
 * row per summary row, using only the statistic columns the settings insert. A statistic setting
 * that names no statistic is reported and makes the exit status 2, though the rows are still
 * written.
 */
#include "cli/Commands.h"
#include "cli/OpenedLog.h"

#include "model/CsvWriter.h"
#include "model/EquipmentSummary.h"
#include "model/OverlayProfile.h"
#include "model/SettingsStore.h"
#include "model/SummaryColumns.h"
#include "model/SummaryComputer.h"
#include "model/SummaryFormat.h"
#include "model/SummaryPeriods.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"

#include <ostream>
#include <string>

namespace fellstride::cli {

namespace {

std::unique_ptr<Clock> MakeClock(const CliOptions& options) {
    if (options.today) {
        return std::make_unique<FixedClock>(*options.today);
    }
    return std::make_unique<SystemClock>();
}

// The cells of the inserted columns.
std::vector<std::u16string> RowCells(const Summary& summary, std::size_t row,
                                     const std::vector<int>& kinds, int inserted) {
    std::vector<std::u16string> cells;
    for (int position = 0; position < inserted; ++position) {
        auto text = FormatStatistic(summary.rows[row], kinds[static_cast<std::size_t>(position)],
                                    summary.showsSpeed, summary.inKm);
        // A statistic that FormatStatistic gives no text for leaves an empty cell, so every row
        // keeps as many cells as the header.
        cells.push_back(text ? std::move(*text) : std::u16string());
    }
    return cells;
}

// The "Equipment" time frame: one row per item, its own columns.
// The retirement distances kept beside the log, and those older versions kept
// in the settings, as the window will move them there; nothing is written.
void WriteEquipmentCsv(LogSession& session, const SummaryInput& input,
                       const SettingsStore& settings, std::ostream& out) {
    const LogDocument& log = session.Log();
    // The retirements from the settings are copied into an overlay over the session's items, not
    // into the items themselves; this is how nothing gets written.
    OverlayProfile unsaved(session.Items());
    SettingsStore items(unsaved);
    CopyRetirementsFromSettings(settings, log.AppInfo(), items);
    const EquipmentSummary summary = ComputeEquipmentSummary(log.Store(), input, items);
    CsvWriter csv(out);
    for (int column = 0; column < kEquipmentColumnCount; ++column) {
        csv.Field(EquipmentColumnTitle(column));
    }
    csv.EndRow();
    for (const EquipmentRow& row : summary.rows) {
        for (int column = 0; column < kEquipmentColumnCount; ++column) {
            csv.Field(FormatEquipmentCell(row, column, summary.inKm));
        }
        csv.EndRow();
    }
}

// Each statistic column setting that names no statistic, once, with its value.
bool ReportUnhandledKinds(const std::vector<int>& kinds, std::ostream& err) {
    const std::vector<int> positions = UnhandledStatisticPositions(kinds);
    for (const int position : positions) {
        // The setting is named counting from 1, so position 0 is reported as Statistics/StatCol1.
        ReportError(err, ToUtf8(kUnhandledStatisticText) + " Statistics/StatCol" +
                             std::to_string(position + 1) + "=" +
                             std::to_string(kinds[static_cast<std::size_t>(position)]) +
                             " names no statistic.");
    }
    return !positions.empty();
}

} // namespace

int RunSummary(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
               std::ostream& err) {
    LogSession session;
    if (!OpenChosenLog(options, settings, session, err)) {
        return kExitFailure;
    }
    LogDocument& log = session.Log();
    const SummaryInput input{&log.AppInfo(), LoadDisplayPrefs(settings), LoadFilters(settings),
                             settings.Read(setting::WeekStarts)};
    if (options.summaryMode == kSummaryEquipment) {
        WriteEquipmentCsv(session, input, settings, out);
        return kExitOk;
    }
    // The clock made here lives until the end of this statement, which is long enough for
    // ComputeSummary to use it.
    const Summary summary = ComputeSummary(log, input, options.summaryMode, *MakeClock(options));
    const std::vector<int> kinds = ReadStatisticKinds(settings);
    // Only the first inserted kinds become header titles and cells; the rest are still checked by
    // ReportUnhandledKinds below.
    const int inserted = InsertedStatisticColumns(kinds);

    CsvWriter csv(out);
    for (int position = 0; position < inserted; ++position) {
        csv.Field(StatisticTitle(kinds[static_cast<std::size_t>(position)]));
    }
    csv.EndRow();
    // This is reported after the header row and before the data rows; the rows are written whether
    // or not it finds anything.
    const bool unhandled = ReportUnhandledKinds(kinds, err);
    for (std::size_t row = 0; row < summary.rows.size(); ++row) {
        for (const std::u16string& cell : RowCells(summary, row, kinds, inserted)) {
            csv.Field(cell);
        }
        csv.EndRow();
    }
    csv.Flush();
    // A setting that names no statistic is the caller's mistake, rows or not.
    return unhandled ? kExitUsage : kExitOk;
}

} // namespace fellstride::cli
