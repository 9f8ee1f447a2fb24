/*
 * Prints the Log Screen as CSV. The log is opened read-only, and its entries are filled into a
 * LogTable through the settings' filters and display preferences. The table is sorted by --sort
 * and written either in the export form or in the columns of the settings' layout.
 */
#include "cli/Commands.h"
#include "cli/OpenedLog.h"

#include "model/ColumnLayout.h"
#include "model/LogExportCsv.h"
#include "model/LogTable.h"
#include "model/LogTableCsv.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"

#include <algorithm>
#include <ostream>

namespace fellstride::cli {

namespace {

void ReportHiddenColumns(std::ostream& err) {
    std::string note = ToUtf8(kColumnsDisabledWarning);
    // The warning text may span several lines; turning its line breaks into spaces keeps the note
    // on one line of err.
    std::replace(note.begin(), note.end(), '\n', ' ');
    err << "fellstride-cli: note: " << note << '\n';
}

} // namespace

int RunList(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
            std::ostream& err) {
    LogSession session;
    if (!OpenChosenLog(options, settings, session, err)) {
        return kExitFailure;
    }
    LogDocument& log = session.Log();
    const DisplayPrefs prefs = LoadDisplayPrefs(settings);
    const ColumnLayout layout = BuildColumnLayout(settings, &log.AppInfo());
    if (layout.warningDue) {
        ReportHiddenColumns(err);
    }
    LogTable table;
    table.Fill(log, LoadFilters(settings), &prefs);
    table.Sort(options.sortKey);

    if (options.exportForm) {
        WriteLogExportCsv(table, &log.AppInfo(), out);
    } else {
        WriteLogTableCsv(table, layout.columns, out);
    }
    return kExitOk;
}

} // namespace fellstride::cli
