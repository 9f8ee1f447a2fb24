#pragma once

// Adds up a track point by point: the great-circle distance between
// consecutive points, the first and last time and the heart rates. A point
// whose position or time makes no sense is skipped on its own; the rest of
// the track still counts.

#include <cstdint>
#include <optional>

namespace fellstride::import {

// The sphere the distances are measured on (the mean Earth radius).
inline constexpr double kEarthRadiusMetres = 6371008.8;

// Great-circle distance in metres between two positions in degrees.
double GreatCircleMetres(double lat1, double lon1, double lat2, double lon2);

struct TrackPoint {
    double latitude = 0.0;
    double longitude = 0.0;
    // Seconds since 1970 UTC; a point without a time still counts for distance.
    std::optional<double> time;
    // A time that was written but could not be read.
    bool badTime = false;
    // 0 when the point has none.
    int heartRate = 0;
};

class TrackTotals {
public:
    // False when the point was skipped.
    bool Add(const TrackPoint& point);

    double DistanceMetres() const { return m_distance; }
    bool HasTime() const { return m_firstTime.has_value(); }
    double FirstTime() const { return m_firstTime.value_or(0.0); }
    double DurationSeconds() const { return HasTime() ? m_lastTime - *m_firstTime : 0.0; }
    // Rounded; 0 when no point had a heart rate.
    int AverageHeartRate() const;
    int PointCount() const { return m_points; }

private:
    double m_distance = 0.0;
    std::optional<double> m_firstTime;
    double m_lastTime = 0.0;
    double m_lastLat = 0.0;
    double m_lastLon = 0.0;
    int m_points = 0;
    std::int64_t m_heartRateSum = 0;
    int m_heartRateCount = 0;
};

} // namespace fellstride::import
