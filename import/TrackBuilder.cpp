/*
 * Collects samples through Add, which drops points with bad or backward times, blanks senseless
 * positions and distances, and sums valid heart rates. Finish, called once after the last Add,
 * fills each sample's cumulative distance. It takes the device's distances if any sample had one,
 * else great-circle legs between positioned points. TakeSamples then moves the samples out.
 */
#include "import/TrackBuilder.h"

#include <algorithm>
#include <numbers>

namespace fellstride::import {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

bool PositionMakesSense(double latitude, double longitude) {
    // NaN fails both comparisons.
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

// Times are often whole seconds, so two points a second apart may carry the same time.
bool IsGlitch(const TrackSample& from, const TrackSample& to, double metres) {
    if (!HasValue(from.time) || !HasValue(to.time)) {
        return false;
    }
    // Whole-second times can be equal, so the elapsed time is at least 1 s. Times 10 and 10 allow
    // up to 100 m; times 10 and 15 allow 500 m.
    return metres > kMaxSpeedMetresPerSecond * std::max(to.time - from.time, 1.0);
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
    // Rounding can push a just past 1 for nearly opposite points; the clamp keeps asin from
    // returning NaN.
    return 2.0 * kEarthRadiusMetres * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

bool IsHeartRate(double value) {
    return value >= 1.0 && value < 255.0;
}

bool TrackBuilder::Add(TrackSample sample) {
    if (HasValue(sample.time)) {
        // An equal time is accepted; only a time earlier than the last kept one drops the point.
        if (!std::isfinite(sample.time) || (HasTime() && sample.time < m_lastTime)) {
            return false;
        }
        if (!HasTime()) {
            m_firstTime = sample.time;
        }
        m_lastTime = sample.time;
    }
    if (!PositionMakesSense(sample.latitude, sample.longitude)) {
        sample.latitude = kNoValue;
        sample.longitude = kNoValue;
    }
    if (!(std::isfinite(sample.distance) && sample.distance >= 0.0)) {
        sample.distance = kNoValue;
    }
    // One valid device distance anywhere switches the whole track to device distances.
    m_deviceDistances = m_deviceDistances || HasValue(sample.distance);
    if (IsHeartRate(sample.heartRate)) {
        m_heartRateSum += sample.heartRate;
        ++m_heartRateCount;
    } else {
        sample.heartRate = kNoValue;
    }
    m_samples.push_back(sample);
    return true;
}

void TrackBuilder::Finish() {
    if (m_deviceDistances) {
        DistancesFromDevice();
    } else {
        DistancesFromPositions();
    }
}

// The device's distances stand, counted from the track's first one (a leg of
// a multisport file may start where the one before ended); a point without
// one keeps the one before.
void TrackBuilder::DistancesFromDevice() {
    double first = kNoValue;
    double last = 0.0;
    for (TrackSample& sample : m_samples) {
        if (HasValue(sample.distance)) {
            first = HasValue(first) ? first : sample.distance;
            // Device distances 42000, 42010, none, 42030 become 0, 10, 10, 30. The max keeps the
            // running distance from dropping if the device's reading goes down.
            last = std::max(last, sample.distance - first);
        }
        sample.distance = last;
    }
    m_distance = last;
}

void TrackBuilder::DistancesFromPositions() {
    const TrackSample* previous = nullptr;
    for (TrackSample& sample : m_samples) {
        if (sample.HasPosition()) {
            if (previous != nullptr) {
                const double metres = GreatCircleMetres(previous->latitude, previous->longitude,
                                                        sample.latitude, sample.longitude);
                if (IsGlitch(*previous, sample, metres)) {
                    ++m_glitches;
                } else {
                    ++m_plausibleLegs;
                    m_distance += metres;
                }
            }
            // previous is the last positioned point, so points without a position are bridged. The
            // end of a glitch leg still becomes the next leg's start.
            previous = &sample;
        }
        sample.distance = m_distance;
    }
}

int TrackBuilder::AverageHeartRate() const {
    if (m_heartRateCount == 0) {
        return 0;
    }
    return static_cast<int>(std::lround(m_heartRateSum / m_heartRateCount));
}

} // namespace fellstride::import
