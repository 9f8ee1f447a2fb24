#include "workouts/KeptWorkouts.h"

#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <utility>

namespace fellstride::workouts {

namespace {

void AddSentence(std::u16string& text, std::u16string_view sentence) {
    text += (text.empty() ? u"" : u"\n") + std::u16string(sentence);
}

} // namespace

void ImportKeeper::Keep(import::FileReport& report) {
    if (report.workouts.empty()) {
        report.bytes = {};
        return;
    }
    std::u16string failure;
    const std::string file = m_folder.Keep(report.bytes, ToUtf8(report.fileName), failure);
    report.bytes = {};
    if (file.empty()) {
        AddSentence(m_failures, report.fileName + u" was not kept: " + failure);
        return;
    }
    for (const import::AddedWorkout& workout : report.workouts) {
        m_links.push_back({workout.recordId, file, workout.activityIndex, workout.startUtcSeconds});
    }
}

std::u16string ImportKeeper::Finish() {
    if (!m_links.empty()) {
        const std::u16string failure = m_folder.UpdateIndex([this](WorkoutIndex& index) {
            for (const WorkoutLink& link : m_links) {
                index.Link(link);
            }
            return true;
        });
        if (!failure.empty()) {
            AddSentence(m_failures, u"the imported files' index was not saved: " + failure);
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
    read.index.KeepOnly(LiveRecordIds(log));
    std::vector<std::int64_t> starts;
    for (const WorkoutLink& link : read.index.Links()) {
        starts.push_back(link.startUtcSeconds);
    }
    return starts;
}

std::u16string ForgetGoneEntries(const WorkoutFolder& folder, const LogDocument& log) {
    const std::vector<std::uint32_t> live = LiveRecordIds(log);
    return folder.UpdateIndex([&live](WorkoutIndex& index) { return index.KeepOnly(live); });
}

std::optional<KeptTrack> KeptTrackOf(const WorkoutFolder& folder, std::uint32_t recordId) {
    const IndexRead read = folder.ReadIndex();
    if (!read.failure.empty()) {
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
