#pragma once

// Gathers a track point by point as a file gives it and then works out what
// it adds up to: the distance along it, from the device's own distances when
// the file has them, else great-circle legs between consecutive positions;
// the first and last time; the heart rates.
//
// A point whose time is not a time, or goes back, is left out on its own; a
// point with a position that makes no sense keeps its time and readings. A
// leg no body can make (faster than kMaxSpeed, such as hundreds of km in a
// second) is a GPS glitch and adds no distance.

#include "import/ActivityTrack.h"

#include <vector>

namespace fellstride::import {

// The sphere the distances are measured on (the mean Earth radius).
inline constexpr double kEarthRadiusMetres = 6371008.8;
// Faster than anything a body moves on its own or on a bike, skis or a board.
inline constexpr double kMaxSpeedMetresPerSecond = 100.0;

// Great-circle distance in metres between two positions in degrees.
double GreatCircleMetres(double lat1, double lon1, double lat2, double lon2);

// Heart rates of 1 to 254; FIT writes 255 for "no reading".
bool IsHeartRate(double value);

class TrackBuilder {
public:
    // False when the point was left out.
    bool Add(TrackSample sample);
    // Fills every point's distance; call once, after the last Add.
    void Finish();

    double DistanceMetres() const { return m_distance; }
    bool HasTime() const { return HasValue(m_firstTime); }
    double FirstTime() const { return m_firstTime; }
    double DurationSeconds() const { return HasTime() ? m_lastTime - m_firstTime : 0.0; }
    // Rounded; 0 when no point had a heart rate.
    int AverageHeartRate() const;
    bool Empty() const { return m_samples.empty(); }
    // True when the positions moved but every leg was a glitch.
    bool OnlyGlitches() const { return m_glitches > 0 && m_plausibleLegs == 0; }

    std::vector<TrackSample> TakeSamples() { return std::move(m_samples); }

private:
    void DistancesFromDevice();
    void DistancesFromPositions();

    std::vector<TrackSample> m_samples;
    bool m_deviceDistances = false;
    double m_distance = 0.0;
    double m_firstTime = kNoValue;
    double m_lastTime = kNoValue;
    double m_heartRateSum = 0.0;
    int m_heartRateCount = 0;
    int m_glitches = 0;
    int m_plausibleLegs = 0;
};

} // namespace fellstride::import
