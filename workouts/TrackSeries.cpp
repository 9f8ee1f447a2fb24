/*
 * Builds the detail screen's curves from a track. Each timed point adds matching entries for
 * distance, time, position, elevation and heart rate. Speed is then worked out over a window of
 * points moving along the track.
 */
#include "workouts/TrackSeries.h"

#include <algorithm>

namespace fellstride::workouts {

namespace {

constexpr double kSpeedWindowSeconds = 30.0;

std::vector<double> SmoothedSpeed(const std::vector<double>& metres,
                                  const std::vector<double>& seconds) {
    std::vector<double> speed(seconds.size(), import::kNoValue);
    std::size_t from = 0;
    std::size_t to = 0;
    for (std::size_t at = 0; at < seconds.size(); ++at) {
        // The window reaches up to 15 seconds either side of each point, and both edges only move
        // forward, so the pass stays linear.
        while (seconds[at] - seconds[from] > kSpeedWindowSeconds / 2) {
            ++from;
        }
        while (to + 1 < seconds.size() && seconds[to + 1] - seconds[at] <= kSpeedWindowSeconds / 2) {
            ++to;
        }
        const double span = seconds[to] - seconds[from];
        // A lone point, or points sharing one time, give no span and leave that speed as kNoValue.
        if (span > 0.0) {
            speed[at] = (metres[to] - metres[from]) / span;
        }
    }
    return speed;
}

} // namespace

TrackSeries SeriesOf(std::span<const import::TrackSample> track) {
    TrackSeries series;
    double startTime = import::kNoValue;
    double startMetres = import::kNoValue;
    double metres = 0.0;
    for (const import::TrackSample& sample : track) {
        if (!import::HasValue(sample.time) ||
            (!series.Empty() && sample.time - startTime < series.seconds.back())) {
            continue;
        }
        if (series.Empty()) {
            startTime = sample.time;
        }
        if (import::HasValue(sample.distance)) {
            // Points before the first distance reading keep 0 m, and a drop in distance holds the
            // highest value so far.
            startMetres = import::HasValue(startMetres) ? startMetres : sample.distance;
            metres = std::max(metres, sample.distance - startMetres);
        }
        series.metres.push_back(metres);
        series.seconds.push_back(sample.time - startTime);
        series.latitude.push_back(sample.latitude);
        series.longitude.push_back(sample.longitude);
        series.elevation.push_back(sample.elevation);
        series.heartRate.push_back(sample.heartRate);
    }
    series.speed = SmoothedSpeed(series.metres, series.seconds);
    return series;
}

bool HasReadings(const std::vector<double>& values) {
    return std::ranges::any_of(values, [](double value) { return import::HasValue(value); });
}

} // namespace fellstride::workouts
