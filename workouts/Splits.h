#pragma once

// A track cut at every whole km or mile: the time of each, and the rest after
// the last whole one.

#include "import/ActivityTrack.h"

#include <span>
#include <vector>

namespace fellstride::workouts {

inline constexpr double kMetresPerKm = 1000.0;
inline constexpr double kMetresPerMile = 1609.344;

struct Split {
    // 1 for the first.
    int number = 0;
    double metres = 0.0;
    double seconds = 0.0;
    // Of the points in the split; kNoValue when none has one.
    double averageHeartRate = import::kNoValue;
};

// Splits of unitMetres each; the times at the cuts are read between the
// points around them.
std::vector<Split> SplitsOf(std::span<const import::TrackSample> track, double unitMetres);

} // namespace fellstride::workouts
