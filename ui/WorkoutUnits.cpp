/*
 * Writes a kept workout's distances, paces and speeds in the entry's unit, whose length in metres
 * is unitMetres; the unit counts as kilometres only when it equals kMetresPerKm exactly. Texts are
 * translated in the WorkoutUnits context, and effort names in the WorkoutPanel one.
 */
#include "ui/WorkoutUnits.h"

#include "workouts/SplitText.h"

#include <QCoreApplication>

#include <cmath>

namespace fellstride {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("WorkoutUnits", text);
}

} // namespace

bool WorkoutUnits::InKm() const {
    return unitMetres == workouts::kMetresPerKm;
}

QString WorkoutUnits::DistanceUnit() const {
    return InKm() ? Tr("km") : Tr("mi");
}

QString WorkoutUnits::Distance(double metres) const {
    return Tr("%1 %2").arg(metres / unitMetres, 0, 'f', 2).arg(DistanceUnit());
}

QString WorkoutUnits::PaceOrSpeed(double seconds, double metres) const {
    // The negated tests also reject NaN times and distances.
    if (!(seconds > 0.0) || !(metres > 0.0)) {
        return {};
    }
    return PaceOrSpeedText(PaceOrSpeedValue(metres / seconds));
}

double WorkoutUnits::PaceOrSpeedValue(double metresPerSecond) const {
    if (showsSpeed) {
        // For example, 3 m/s in km gives 3 × 3600 / 1000 = 10.8 km/h.
        return metresPerSecond * 3600.0 / unitMetres;
    }
    // For example, 3 m/s in km gives 1000 / 3 ≈ 333 s per km; a standstill gives NaN, which
    // PaceOrSpeedText writes as empty.
    return metresPerSecond > 0.0 ? unitMetres / metresPerSecond : std::nan("");
}

QString WorkoutUnits::PaceOrSpeedName() const {
    if (showsSpeed) {
        return InKm() ? Tr("Speed (km/h)") : Tr("Speed (mph)");
    }
    return InKm() ? Tr("Pace (/km)") : Tr("Pace (/mi)");
}

QString WorkoutUnits::PaceOrSpeedText(double value) const {
    if (std::isnan(value)) {
        return {};
    }
    if (showsSpeed) {
        return (InKm() ? Tr("%1 km/h") : Tr("%1 mph")).arg(value, 0, 'f', 1);
    }
    return (InKm() ? Tr("%1 /km") : Tr("%1 /mi")).arg(ClockText(value));
}

QString ClockText(double seconds) {
    return QString::fromStdString(workouts::ClockText(seconds));
}

QString EffortName(double metres) {
    // The comparisons are exact, so only these precise lengths get names; any other length is
    // written in km, e.g. 5000 gives 5 km.
    if (metres == 1609.344) {
        return QCoreApplication::translate("fellstride::WorkoutPanel", "1 mile");
    }
    if (metres == 21097.5) {
        return QCoreApplication::translate("fellstride::WorkoutPanel", "Half marathon");
    }
    if (metres == 42195.0) {
        return QCoreApplication::translate("fellstride::WorkoutPanel", "Marathon");
    }
    return QCoreApplication::translate("fellstride::WorkoutPanel", "%1 km").arg(metres / 1000.0);
}

} // namespace fellstride
