/*
 * Prints the log's personal records as CSV with the columns Record, Value, Date and Entry. The log
 * is opened read-only, and --activity is turned into an index using the log's own activity names.
 * ComputeRecords then works from the same settings input the Summary uses: display preferences,
 * filters and the week start.
 */
#include "cli/Commands.h"
#include "cli/OpenedLog.h"

#include "model/CsvWriter.h"
#include "model/NumberText.h"
#include "model/PersonalRecords.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"

#include <ostream>

namespace fellstride::cli {

namespace {

// The activities the log names, for the message about a name it lacks.
std::string ActivityNames(const AppInfoBlock& appInfo) {
    std::string names;
    // Activity slots with no name are skipped, so the list has no empty entries between commas
    // when only some slots are named.
    for (int activity = 0; activity < kActivityCount; ++activity) {
        const std::u16string name = appInfo.ActivityName(activity);
        if (!name.empty()) {
            names += (names.empty() ? "" : ", ") + ToUtf8(name);
        }
    }
    return names;
}

void WriteRecordsCsv(const std::vector<PersonalRecord>& records, std::ostream& out) {
    CsvWriter csv(out);
    for (const std::u16string_view title : {u"Record", u"Value", u"Date", u"Entry"}) {
        csv.Field(title);
    }
    csv.EndRow();
    for (const PersonalRecord& record : records) {
        csv.Field(RecordName(record.kind));
        csv.Field(record.valueText);
        csv.Field(record.dateText);
        // Entries are shown counting from 1, so recordIndex 0 is written as 1. A negative index
        // leaves the cell empty.
        csv.Field(record.recordIndex < 0 ? std::u16string() : IntText(record.recordIndex + 1));
        csv.EndRow();
    }
}

} // namespace

int RunRecords(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
               std::ostream& err) {
    LogSession session;
    if (!OpenChosenLog(options, settings, session, err)) {
        return kExitFailure;
    }
    const LogDocument& log = session.Log();
    int activity = -1;
    if (options.activity) {
        activity = log.AppInfo().FindActivity(FromUtf8(*options.activity));
        // A name the log lacks is a usage error with exit status 2, and the message lists the
        // names the log does have.
        if (activity < 0) {
            ReportError(err, "The activity \"" + *options.activity +
                                 "\" is not in the log's list of activities (" +
                                 ActivityNames(log.AppInfo()) + ").");
            return kExitUsage;
        }
    }
    const SummaryInput input{&log.AppInfo(), LoadDisplayPrefs(settings), LoadFilters(settings),
                             settings.Read(setting::WeekStarts)};
    WriteRecordsCsv(ComputeRecords(log, input, activity), out);
    return kExitOk;
}

} // namespace fellstride::cli
