#pragma once

// One workout as an activity file records it, before it becomes a log entry:
// the readers fill it, the mapping to an entry reads it.

#include <cstdint>
#include <string>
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
};

// What a reader makes of one file: every activity, or one reason why none.
struct ActivityReadResult {
    std::vector<ImportedActivity> activities;
    // Empty when the file was read; else one sentence naming the fault.
    std::u16string failure;

    bool Ok() const { return failure.empty(); }
    static ActivityReadResult Failed(std::u16string reason) {
        ActivityReadResult result;
        result.failure = std::move(reason);
        return result;
    }
};

} // namespace fellstride::import
