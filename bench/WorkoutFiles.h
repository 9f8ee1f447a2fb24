#pragma once

// Made-up workouts as a watch records them, in FIT, GPX and TCX: a point a
// given number of seconds apart along a wandering loop, with elevation,
// heart rate and laps every km. For the benchmark and the screenshots.

#include "import/ActivityTrack.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride::bench {

struct MadeWorkout {
    std::vector<import::TrackSample> points;
    // Seconds since 1970 UTC.
    std::int64_t start = 0;
    std::string sport; // "running", "cycling", "hiking"
};

// seconds of recording, a point every step seconds, at about metresPerSecond;
// seed varies the route, the pace and the heart rate.
MadeWorkout MakeWorkout(std::int64_t start, int seconds, int step, double metresPerSecond,
                        unsigned seed, std::string sport);

// "2024-05-04T07:00:00Z" for seconds since 1970 UTC.
std::string IsoTimeText(double unixSeconds);

std::vector<std::uint8_t> FitFile(const MadeWorkout& workout);
std::string GpxFile(const MadeWorkout& workout);
std::string TcxFile(const MadeWorkout& workout);

} // namespace fellstride::bench
