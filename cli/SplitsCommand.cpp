/*
 * Prints the splits of one entry's kept track as CSV. The entry numbered by --entry is read from
 * the read-only log, and its track is found by record id in the workout folder for the data file's
 * path. The track is then cut into splits of a mile or a kilometre.
 */
#include "cli/Commands.h"
#include "cli/OpenedLog.h"

#include "model/DisplayPrefs.h"
#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "workouts/KeptWorkouts.h"
#include "workouts/SplitText.h"

#include <ostream>
#include <string>

namespace fellstride::cli {

namespace {

std::string EntryName(int entry) {
    return "Entry " + std::to_string(entry);
}

} // namespace

int RunSplits(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err) {
    LogSession session;
    if (!OpenChosenLog(options, settings, session, err)) {
        return kExitFailure;
    }
    const LogDocument& log = session.Log();
    const DisplayPrefs prefs = LoadDisplayPrefs(settings);
    EntryDraft draft{LogEntry(&prefs, &session.Log().AppInfo()), {}, 0};
    // --entry counts from 1 and the log from 0, so --entry 3 reads position 2. A position at or
    // past RecordCount, or one ReadEntry refuses, is reported as not in the log.
    const int position = options.entry - 1;
    if (position >= log.RecordCount() || !log.ReadEntry(position, draft).Ok()) {
        ReportError(err, EntryName(options.entry) + " is not in the log.");
        return kExitFailure;
    }
    const workouts::WorkoutFolder folder(session.Path());
    const std::optional<workouts::KeptTrack> track =
        workouts::KeptTrackOf(folder, log.RecordIdAt(position));
    if (!track) {
        ReportError(err, EntryName(options.entry) +
                             " has no kept track: it was not imported from a GPX, TCX or FIT "
                             "file.");
        return kExitFailure;
    }
    if (!track->Ok()) {
        ReportError(err, EntryName(options.entry) +
                             "'s track cannot be read: " + ToUtf8(track->failure.English()) + ".");
        return kExitFailure;
    }
    // When --per is given it decides the unit, with true meaning a mile. Otherwise SplitUnitMetres
    // chooses from the display preferences and whether the entry's distance is in kilometres.
    const double unit = options.perMile
                            ? (*options.perMile ? workouts::kMetresPerMile : workouts::kMetresPerKm)
                            : workouts::SplitUnitMetres(prefs, draft.entry.IsDistanceInKm());
    workouts::WriteSplitsCsv(workouts::SplitsOf(track->activity.track, unit), unit, out);
    return kExitOk;
}

} // namespace fellstride::cli
