/*
 * Cuts a track into splits of one unit in a single pass. SplitWalk skips points without time or
 * distance, and points whose clock steps back. It measures distance from the first kept point and
 * never lets it go down. Each time the distance reaches a multiple of the unit, the time at that
 * cut is interpolated and a split closes; Finish adds the part left over.
 */
#include "workouts/Splits.h"

#include <algorithm>

namespace fellstride::workouts {

namespace {

// Walks the points once, closing a split at each cut it passes.
class SplitWalk {
public:
    explicit SplitWalk(double unitMetres) : m_unit(unitMetres) {}

    void Add(const import::TrackSample& sample) {
        if (!import::HasValue(sample.time) || !import::HasValue(sample.distance) ||
            (m_started && sample.time < m_lastSeconds)) {
            return;
        }
        if (!m_started) {
            m_started = true;
            m_startMetres = sample.distance;
            m_openSeconds = sample.time;
            m_lastSeconds = sample.time;
        }
        // Distance is held at its last value when a point reads less, so a GPS dip cannot undo a
        // cut already made.
        const double metres = std::max(m_lastMetres, sample.distance - m_startMetres);
        // A point past a cut opens the next split; a point on it ends its own.
        while (NextCut() < metres) {
            CloseAt(metres, sample.time);
        }
        // This runs after the closing loop and before the exact-cut check, so a point past a cut
        // counts in the new split and a point on a cut counts in the split it ends.
        if (import::HasValue(sample.heartRate)) {
            m_heartRateSum += sample.heartRate;
            ++m_heartRates;
        }
        if (NextCut() == metres && metres > m_lastMetres) {
            CloseAt(metres, sample.time);
        }
        m_lastMetres = metres;
        m_lastSeconds = sample.time;
    }

    std::vector<Split> Finish() {
        // With a 1000 m unit, two splits closed and the last point at 2450 m, NextCut is 3000 and
        // the rest is 450 m.
        const double rest = m_lastMetres - NextCut() + m_unit;
        if (m_started && rest > 1e-6) {
            m_splits.push_back({Number(), rest, m_lastSeconds - m_openSeconds, AverageHeartRate()});
        }
        return std::move(m_splits);
    }

private:
    double NextCut() const { return m_unit * static_cast<double>(m_splits.size() + 1); }
    int Number() const { return static_cast<int>(m_splits.size()) + 1; }
    double AverageHeartRate() const {
        return m_heartRates > 0 ? m_heartRateSum / m_heartRates : import::kNoValue;
    }

    // The cut's time is read between the last point and this one.
    void CloseAt(double metres, double seconds) {
        // With the last point at 900 m, this one at 1100 m and the cut at 1000 m, share is 0.5, so
        // the cut's time lies halfway between the two points.
        const double share = (NextCut() - m_lastMetres) / (metres - m_lastMetres);
        const double cutSeconds = m_lastSeconds + share * (seconds - m_lastSeconds);
        m_splits.push_back({Number(), m_unit, cutSeconds - m_openSeconds, AverageHeartRate()});
        m_openSeconds = cutSeconds;
        m_heartRateSum = 0.0;
        m_heartRates = 0;
    }

    double m_unit;
    bool m_started = false;
    double m_startMetres = 0.0;
    double m_lastMetres = 0.0;
    double m_lastSeconds = 0.0;
    double m_openSeconds = 0.0;
    double m_heartRateSum = 0.0;
    int m_heartRates = 0;
    std::vector<Split> m_splits;
};

} // namespace

std::vector<Split> SplitsOf(std::span<const import::TrackSample> track, double unitMetres) {
    SplitWalk walk(unitMetres);
    for (const import::TrackSample& sample : track) {
        walk.Add(sample);
    }
    return walk.Finish();
}

} // namespace fellstride::workouts
