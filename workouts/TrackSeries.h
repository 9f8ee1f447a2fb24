#pragma once

// A track as the detail screen draws it: for each timed point its distance
// and time from the start, elevation, heart rate and speed (smoothed over
// half a minute, since GPS positions wander from second to second).

#include "import/ActivityTrack.h"

#include <span>
#include <vector>

namespace fellstride::workouts {

struct TrackSeries {
    std::vector<double> metres;
    std::vector<double> seconds;
    // kNoValue where the point has none.
    std::vector<double> latitude;
    std::vector<double> longitude;
    std::vector<double> elevation;
    std::vector<double> heartRate;
    // Metres per second.
    std::vector<double> speed;

    std::size_t Size() const { return seconds.size(); }
    bool Empty() const { return seconds.empty(); }
};

TrackSeries SeriesOf(std::span<const import::TrackSample> track);

// True when some value is a reading.
bool HasReadings(const std::vector<double>& values);

} // namespace fellstride::workouts
