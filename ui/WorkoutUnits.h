#pragma once

// How the detail screen writes a kept workout's numbers: distances in the
// unit the Log Screen shows the entry in, and pace per that unit or speed,
// as the entry's activity chooses.

#include <QString>

namespace fellstride {

struct WorkoutUnits {
    double unitMetres = 1000.0;
    bool showsSpeed = false;

    bool InKm() const;
    // "5.20 km", "3.23 mi".
    QString Distance(double metres) const;
    // The unit alone: "km" or "mi".
    QString DistanceUnit() const;
    // "5:02 /km" or "11.9 km/h" for a stretch; empty without distance or time.
    QString PaceOrSpeed(double seconds, double metres) const;
    // The pace or speed axis's value of a speed in m/s: seconds per unit, or
    // units per hour.
    double PaceOrSpeedValue(double metresPerSecond) const;
    QString PaceOrSpeedName() const;
    // A value PaceOrSpeedValue gave, written as PaceOrSpeed writes it.
    QString PaceOrSpeedText(double value) const;
};

// Whole seconds on a clock: "4:05" or "1:02:03".
QString ClockText(double seconds);

// A best effort's length: "1 km", "1 mile", "Half marathon".
QString EffortName(double metres);

} // namespace fellstride
