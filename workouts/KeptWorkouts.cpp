/*
 * Ties the workout folder to the log. An ImportKeeper keeps each imported file as it is reported
 * and gathers the links of its workouts, and then Finish writes all of them into the index in one
 * change and hands back the failures it collected. The free functions read the index and narrow it
 * to the log's live entries. They use it to list kept start times, drop the links of gone entries,
 * fetch one entry's track or rank best efforts over every kept track.
 */
#include "workouts/KeptWorkouts.h"

#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <utility>

namespace fellstride::workouts {

namespace {

// Joins messages one per line; the first is taken as it stands, so the text never starts with a
// newline.
void AddLine(UserText& text, UserText line) {
    text = text.IsEmpty() ? std::move(line)
                          : FS_TR("Workouts", "%1\n%2").Arg(std::move(text)).Arg(std::move(line));
}

} // namespace

void ImportKeeper::Keep(import::FileReport& report) {
    // A file that added no workouts is not kept, but its bytes are still released.
    if (report.workouts.empty()) {
        report.bytes = {};
        return;
    }
    UserText failure;
    const std::string file = m_folder.Keep(report.bytes, ToUtf8(report.fileName), failure);
    report.bytes = {};
    if (file.empty()) {
        AddLine(m_failures,
                FS_TR("Workouts", "%1 was not kept: %2").Arg(report.fileName).Arg(failure));
        return;
    }
    for (const import::AddedWorkout& workout : report.workouts) {
        m_links.push_back({workout.recordId, file, workout.activityIndex, workout.startUtcSeconds});
    }
}

UserText ImportKeeper::Finish() {
    if (!m_links.empty()) {
        // The change always reports true, so the index is written back whenever there are links,
        // even if each was already there.
        UserText failure = m_folder.UpdateIndex([this](WorkoutIndex& index) {
            for (const WorkoutLink& link : m_links) {
                index.Link(link);
            }
            return true;
        });
        if (!failure.IsEmpty()) {
            AddLine(m_failures, FS_TR("Workouts", "the imported files' index was not saved: %1")
                                    .Arg(std::move(failure)));
        }
        m_links.clear();
    }
    return std::exchange(m_failures, {});
}

std::vector<std::uint32_t> LiveRecordIds(const LogDocument& log) {
    std::vector<std::uint32_t> ids;
    if (log.IsLoaded()) {
        for (const LiveEntry& live : LiveEntries(log)) {
            ids.push_back(live.record->GetId());
        }
    }
    return ids;
}

std::vector<std::int64_t> KeptStarts(const WorkoutFolder& folder, const LogDocument& log) {
    IndexRead read = folder.ReadIndex();
    // The links of deleted entries are dropped from this copy only, and nothing is written back.
    read.index.KeepOnly(LiveRecordIds(log));
    std::vector<std::int64_t> starts;
    for (const WorkoutLink& link : read.index.Links()) {
        starts.push_back(link.startUtcSeconds);
    }
    return starts;
}

UserText ForgetGoneEntries(const WorkoutFolder& folder, const LogDocument& log) {
    const std::vector<std::uint32_t> live = LiveRecordIds(log);
    return folder.UpdateIndex([&live](WorkoutIndex& index) { return index.KeepOnly(live); });
}

std::optional<KeptTrack> KeptTrackOf(const WorkoutFolder& folder, std::uint32_t recordId) {
    const IndexRead read = folder.ReadIndex();
    // An unreadable index comes back as a track holding that reason rather than as nothing, so a
    // caller can tell it from an entry with no kept workout.
    if (!read.failure.IsEmpty()) {
        return KeptTrack{{}, read.failure};
    }
    const WorkoutLink* link = read.index.Find(recordId);
    if (link == nullptr) {
        return std::nullopt;
    }
    return folder.ReadTrack(*link);
}

std::vector<BestEffortTable::Best> BestEffortsOfKeptTracks(const WorkoutFolder& folder,
                                                           const LogDocument& log) {
    IndexRead read = folder.ReadIndex();
    read.index.KeepOnly(LiveRecordIds(log));
    BestEffortTable table;
    for (const WorkoutLink& link : read.index.Links()) {
        const KeptTrack track = folder.ReadTrack(link);
        if (track.Ok()) {
            table.AddTrack(link.recordId, track.activity.track);
        }
    }
    return table.Bests();
}

} // namespace fellstride::workouts
