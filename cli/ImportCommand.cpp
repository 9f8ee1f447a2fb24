// "fellstride-cli import": adds the workouts of activity files and of the Log
// Screen's CSV to the data file, saved once at the end. The log is opened and
// saved through the session, as the window opens and saves it, and the import
// decides where the window would ask: a lock held here or elsewhere refuses,
// and a file not read whole is kept aside, as the window keeps it.

#include "cli/Commands.h"
#include "cli/DataFilePath.h"

#include "import/LogImport.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "workouts/KeptWorkouts.h"

#include <ostream>

namespace fellstride::cli {

namespace {

const char kNothingImported[] = " Nothing was imported.";

void ReportNote(std::ostream& err, const UserText& note) {
    ReportError(err, "note: " + ToUtf8(note.English()));
}

// Whether the import may go on into the log the session opened; the reason
// on err when not.
bool MayImportInto(const SessionResult& opened, const LogSession& session, const std::string& path,
                   std::ostream& err) {
    switch (opened.outcome) {
    case SessionOutcome::Created:
    case SessionOutcome::CreatedFromEmpty:
        break;
    case SessionOutcome::Opened: // a note only for a hard-linked log
    case SessionOutcome::NoProgramBlock:
    case SessionOutcome::Damaged:
        if (!opened.message.IsEmpty()) {
            ReportNote(err, opened.message);
        }
        break;
    case SessionOutcome::LockedHere:
    case SessionOutcome::LockedElsewhere:
        ReportError(err, "The data file \"" + path +
                             "\" is open in the program; nothing was imported. Close the "
                             "program and try again.");
        return false;
    default:
        ReportError(err, ToUtf8(opened.message.English()) + kNothingImported);
        return false;
    }
    if (session.IsReadOnly()) {
        ReportError(err, "The data file \"" + path + "\" cannot be changed, because " +
                             ToUtf8(session.ReadOnlyReason().English()) + "." + kNothingImported);
        return false;
    }
    return true;
}

// Imports each file, one line each on out; true when every file imported or
// was a duplicate.
bool ImportEach(import::LogImport& session, workouts::ImportKeeper& keeper,
                const std::vector<std::string>& files, std::ostream& out) {
    bool allRead = true;
    for (const std::string& path : files) {
        import::FileReport report = session.ImportFile(path);
        keeper.Keep(report);
        out << ToUtf8(import::FileReportLine(report).English()) << '\n';
        for (const import::LineProblem& problem : report.problems) {
            // Said already as the reason the file added nothing.
            const bool said = report.outcome == import::FileImport::Outcome::Unreadable &&
                              problem.line <= 0 &&
                              problem.reason.English() == report.reason.English();
            if (!said) {
                out << ToUtf8(import::LineProblemText(report, problem).English()) << '\n';
            }
        }
        allRead = allRead && report.outcome != import::FileImport::Outcome::Unreadable;
    }
    return allRead;
}

} // namespace

int RunImport(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err) {
    const DataFileChoice choice = ChooseDataFile(options.file, settings);
    if (choice.path.empty()) {
        ReportError(err, choice.error);
        return kExitFailure;
    }
    LogSession session;
    if (!MayImportInto(session.Open(choice.path), session, choice.path, err)) {
        return kExitFailure;
    }
    const DisplayPrefs prefs = LoadDisplayPrefs(settings);
    import::LogImport import(session.Log(), prefs);
    import.AddKnownStarts(
        workouts::KeptStarts(workouts::WorkoutFolder(session.Path()), session.Log()));
    workouts::ImportKeeper keeper(session.Path());
    const bool allRead = ImportEach(import, keeper, options.importFiles, out);
    if (import.AddedCount() > 0) {
        const SessionResult saved = session.Save();
        if (saved.outcome != SessionOutcome::Saved && saved.outcome != SessionOutcome::Merged) {
            ReportError(err, ToUtf8(saved.message.English()) + kNothingImported);
            return kExitFailure;
        }
        if (!saved.message.IsEmpty()) {
            ReportNote(err, saved.message);
        }
    }
    // The entries are in the log; a file not kept beside it is said, not failed.
    if (const UserText notKept = keeper.Finish(); !notKept.IsEmpty()) {
        ReportError(err, ToUtf8(notKept.English()));
    }
    return allRead ? kExitOk : kExitFailure;
}

} // namespace fellstride::cli
