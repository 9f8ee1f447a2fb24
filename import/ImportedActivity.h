#pragma once

// One workout as an activity file records it, before it becomes a log entry:
// the readers fill it, the mapping to an entry reads its totals, and the whole
// of it (track and laps) is there for whoever shows the workout in detail.

#include "import/ActivityTrack.h"
#include "platform/core/UserText.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fellstride::import {

struct ImportedActivity {
    // Start of the activity, seconds since 1970-01-01 UTC.
    std::int64_t startUtcSeconds = 0;
    double distanceMetres = 0.0;
    double durationSeconds = 0.0;
    // Average of the recorded heart rates; 0 when none was recorded.
    int averageHeartRate = 0;
    // The sport as the file names it ("running", "Biking", ...); may be empty.
    std::u16string sport;
    // The track's or activity's name; may be empty.
    std::u16string name;
    // Every point in time order; empty when the file records only totals.
    std::vector<TrackSample> track;
    // In time order; empty when the file has none (GPX).
    std::vector<ActivityLap> laps;
};

// Two clauses of what was left out of a file, one after the other; either
// may be empty.
inline UserText Clauses(UserText first, UserText second) {
    if (first.IsEmpty()) {
        return second;
    }
    if (second.IsEmpty()) {
        return first;
    }
    return FS_TR("Import", "%1; %2").Arg(std::move(first)).Arg(std::move(second));
}

// What a reader makes of one file: every activity it could read, or one
// reason why none.
struct ActivityReadResult {
    std::vector<ImportedActivity> activities;
    // Empty when the file was read; else one sentence naming the fault.
    UserText failure;
    // What was left out of a file read in part ("the file's end is
    // damaged"); empty when the file was read whole.
    UserText damage;

    bool Ok() const { return failure.IsEmpty(); }
    static ActivityReadResult Failed(UserText reason) {
        ActivityReadResult result;
        result.failure = std::move(reason);
        return result;
    }
    // Adds one more clause to damage, unless it says it already.
    void NoteDamage(UserText text) {
        if (damage.English().find(text.English()) == std::u16string::npos) {
            damage = Clauses(std::move(damage), std::move(text));
        }
    }
};

} // namespace fellstride::import
