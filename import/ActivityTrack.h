#pragma once

// What an activity file recorded over time: its track of points and its laps.
// Readers fill these as far as the file tells; a value the file lacks is
// kNoValue (NaN), so that "no reading" never passes for a reading of 0.

#include <cmath>
#include <limits>

namespace fellstride::import {

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

inline bool HasValue(double value) {
    return !std::isnan(value);
}

struct TrackSample {
    // Seconds since 1970-01-01 UTC.
    double time = kNoValue;
    // Degrees, WGS 84.
    double latitude = kNoValue;
    double longitude = kNoValue;
    // Metres from the start along the track, GPS glitches left out.
    double distance = kNoValue;
    // Metres above sea level.
    double elevation = kNoValue;
    // Beats per minute.
    double heartRate = kNoValue;
    // Revolutions or steps per minute, as the device counts them.
    double cadence = kNoValue;
    // Watts.
    double power = kNoValue;

    bool HasPosition() const { return HasValue(latitude) && HasValue(longitude); }
};

struct ActivityLap {
    // Seconds since 1970-01-01 UTC.
    double startTime = kNoValue;
    // Moving (timer) time, or the elapsed time when the file has no timer time.
    double durationSeconds = kNoValue;
    double distanceMetres = kNoValue;
    double averageHeartRate = kNoValue;
};

} // namespace fellstride::import
