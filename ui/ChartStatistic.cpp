#include "ui/ChartStatistic.h"

#include "model/SummaryColumns.h"

namespace fellstride {

namespace {

enum Kind {
    kCount = 1,
    kDistance,
    kDuration,
    kAveDistance,
    kAveTime,
    kAvePace,
    kCalories,
    kWeight
};

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;

QString UnitOf(int kind, bool speed, bool km) {
    const QString distance = km ? QStringLiteral("km") : QStringLiteral("miles");
    switch (kind) {
    case kDistance:
    case kAveDistance:
        return distance;
    case kDuration:
        return QStringLiteral("hours");
    case kAveTime:
        return QStringLiteral("minutes");
    case kAvePace:
        if (speed) {
            return km ? QStringLiteral("kph") : QStringLiteral("mph");
        }
        return km ? QStringLiteral("minutes per km") : QStringLiteral("minutes per mile");
    case kWeight:
        return QStringLiteral("lbs");
    default:
        return {};
    }
}

} // namespace

bool IsChartableStatistic(int kind) {
    return kind >= kCount && kind <= kWeight;
}

float ChartValue(const SummaryRow& row, int kind, bool speed) {
    switch (kind) {
    case kCount:
        return static_cast<float>(row.entryCount);
    case kDistance:
        return row.distanceSum;
    case kDuration:
        return static_cast<float>(row.durationSum) / kSecondsPerHour;
    case kAveDistance:
        return row.averageDistance;
    case kAveTime:
        return row.averageDuration / kSecondsPerMinute;
    case kAvePace:
        // As the table shows it: the speed from the pace rounded to a second.
        if (speed) {
            return static_cast<double>(row.averagePace) > 0.001
                       ? kSecondsPerHour / (row.averagePace + 0.5f)
                       : 0.0f;
        }
        return row.averagePace / kSecondsPerMinute;
    case kCalories:
        return row.caloriesSum;
    case kWeight:
        return row.averageWeight;
    default:
        return 0.0f;
    }
}

QString ChartTitle(int kind, bool speed, bool km) {
    const QString title = QString::fromStdU16String(std::u16string(StatisticTitle(kind)));
    const QString unit = UnitOf(kind, speed, km);
    return unit.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, unit);
}

} // namespace fellstride
