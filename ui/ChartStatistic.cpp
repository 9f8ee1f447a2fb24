#include "ui/ChartStatistic.h"

#include "model/SummaryColumns.h"

namespace fellstride {

namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;

QString UnitOf(int kind, bool speed, bool km) {
    const QString distance = km ? QStringLiteral("km") : QStringLiteral("miles");
    switch (kind) {
    case kStatDistance:
    case kStatAveDistance:
        return distance;
    case kStatTotalDuration:
        return QStringLiteral("hours");
    case kStatAveTime:
        return QStringLiteral("minutes");
    case kStatAvePace:
        if (speed) {
            return km ? QStringLiteral("kph") : QStringLiteral("mph");
        }
        return km ? QStringLiteral("minutes per km") : QStringLiteral("minutes per mile");
    case kStatAveWeight:
        return QStringLiteral("lbs");
    default:
        return {};
    }
}

} // namespace

bool IsChartableStatistic(int kind) {
    return kind > kStatTimePeriod && kind < kStatisticKindCount;
}

float ChartValue(const SummaryRow& row, int kind, bool speed) {
    switch (kind) {
    case kStatCount:
        return static_cast<float>(row.entryCount);
    case kStatDistance:
        return row.distanceSum;
    case kStatTotalDuration:
        return static_cast<float>(row.durationSum) / kSecondsPerHour;
    case kStatAveDistance:
        return row.averageDistance;
    case kStatAveTime:
        return row.averageDuration / kSecondsPerMinute;
    case kStatAvePace:
        // As the table shows it: the speed from the pace rounded to a second.
        if (speed) {
            return static_cast<double>(row.averagePace) > 0.001
                       ? kSecondsPerHour / (row.averagePace + 0.5f)
                       : 0.0f;
        }
        return row.averagePace / kSecondsPerMinute;
    case kStatCalories:
        return row.caloriesSum;
    case kStatAveWeight:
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
