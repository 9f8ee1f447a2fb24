/*
 * Add rejects a point whose position is out of range or whose time was unreadable, and also one
 * whose time goes back; an equal time is accepted. Each kept point adds the great-circle leg from
 * the previous kept point and, when present, its heart rate of 1 to 255. Accessors read the totals
 * at any time.
 */
#include "import/TrackTotals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fellstride::import {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr int kMaxHeartRate = 255;

bool PositionMakesSense(double latitude, double longitude) {
    // NaN fails both comparisons.
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

} // namespace

double GreatCircleMetres(double lat1, double lon1, double lat2, double lon2) {
    const double phi1 = lat1 * kRadiansPerDegree;
    const double phi2 = lat2 * kRadiansPerDegree;
    const double halfDeltaPhi = (phi2 - phi1) / 2.0;
    const double halfDeltaLambda = (lon2 - lon1) * kRadiansPerDegree / 2.0;
    const double a =
        std::sin(halfDeltaPhi) * std::sin(halfDeltaPhi) +
        std::cos(phi1) * std::cos(phi2) * std::sin(halfDeltaLambda) * std::sin(halfDeltaLambda);
    return 2.0 * kEarthRadiusMetres * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

bool TrackTotals::Add(const TrackPoint& point) {
    if (!PositionMakesSense(point.latitude, point.longitude) || point.badTime) {
        return false;
    }
    if (point.time) {
        if (!std::isfinite(*point.time) || (m_firstTime && *point.time < m_lastTime)) {
            return false;
        }
        if (!m_firstTime) {
            m_firstTime = point.time;
        }
        m_lastTime = *point.time;
    }
    // The first point adds nothing; otherwise m_lastLat and m_lastLon, both starting at 0, would
    // add a leg from 0°, 0°.
    if (m_points > 0) {
        m_distance += GreatCircleMetres(m_lastLat, m_lastLon, point.latitude, point.longitude);
    }
    m_lastLat = point.latitude;
    m_lastLon = point.longitude;
    ++m_points;
    if (point.heartRate > 0 && point.heartRate <= kMaxHeartRate) {
        // The rates are summed in 64 bits, so long tracks cannot overflow the sum.
        m_heartRateSum += point.heartRate;
        ++m_heartRateCount;
    }
    return true;
}

int TrackTotals::AverageHeartRate() const {
    if (m_heartRateCount == 0) {
        return 0;
    }
    return static_cast<int>(std::lround(static_cast<double>(m_heartRateSum) / m_heartRateCount));
}

} // namespace fellstride::import
