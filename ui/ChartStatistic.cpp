/*
 * Turns a summary row's numeric statistics into chart values and builds the translated labels for
 * the chart's axis and title. ChartValue converts the row's stored sums and averages, which are
 * kept in seconds or seconds per unit, into the units that UnitOf names. ChartTitle joins the
 * translated column title with that unit. UnitOf hands back untranslated source texts marked with
 * QT_TRANSLATE_NOOP, and ChartTitle translates them in the same "ChartStatistic" context.
 */
#include "ui/ChartStatistic.h"

#include "model/SummaryColumns.h"
#include "platform/settings/QtText.h"

#include <QCoreApplication>

namespace fellstride {

namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;

// Returns null for kinds with no unit, such as the count and calories, and ChartTitle then shows
// the bare title. Weight is in lbs whatever km says.
const char* UnitOf(int kind, bool speed, bool km) {
    switch (kind) {
    case kStatDistance:
    case kStatAveDistance:
        return km ? QT_TRANSLATE_NOOP("ChartStatistic", "km")
                  : QT_TRANSLATE_NOOP("ChartStatistic", "miles");
    case kStatTotalDuration:
        return QT_TRANSLATE_NOOP("ChartStatistic", "hours");
    case kStatAveTime:
        return QT_TRANSLATE_NOOP("ChartStatistic", "minutes");
    case kStatAvePace:
        if (speed) {
            return km ? QT_TRANSLATE_NOOP("ChartStatistic", "kph")
                      : QT_TRANSLATE_NOOP("ChartStatistic", "mph");
        }
        return km ? QT_TRANSLATE_NOOP("ChartStatistic", "minutes per km")
                  : QT_TRANSLATE_NOOP("ChartStatistic", "minutes per mile");
    case kStatAveWeight:
        return QT_TRANSLATE_NOOP("ChartStatistic", "lbs");
    default:
        return nullptr;
    }
}

} // namespace

bool IsChartableStatistic(int kind) {
    // Relies on the order of the kinds: only the kinds after the time period column and before the
    // count sentinel are numbers.
    return kind > kStatTimePeriod && kind < kStatisticKindCount;
}

float ChartValue(const SummaryRow& row, int kind, bool speed) {
    switch (kind) {
    case kStatCount:
        return static_cast<float>(row.entryCount);
    case kStatDistance:
        return row.distanceSum;
    case kStatTotalDuration:
        // Converts seconds to hours, so a durationSum of 5400 gives 1.5.
        return static_cast<float>(row.durationSum) / kSecondsPerHour;
    case kStatAveDistance:
        return row.averageDistance;
    case kStatAveTime:
        // Converts seconds to minutes, so an average of 1800 gives 30.
        return row.averageDuration / kSecondsPerMinute;
    case kStatAvePace:
        // As the table shows it: the speed from the pace rounded to a second.
        if (speed) {
            // A pace of 360 seconds gives 3600 / 360.5, about 9.99. A pace at or near zero gives 0
            // rather than dividing by it.
            return static_cast<double>(row.averagePace) > 0.001
                       ? kSecondsPerHour / (row.averagePace + 0.5f)
                       : 0.0f;
        }
        // Converts seconds per unit to minutes per unit, so 330 gives 5.5.
        return row.averagePace / kSecondsPerMinute;
    case kStatCalories:
        return row.caloriesSum;
    case kStatAveWeight:
        return row.averageWeight;
    default:
        return 0.0f;
    }
}

QString StatisticName(int kind) {
    return ToTranslatedQString("Statistic", StatisticTitle(kind));
}

QString PeriodName(const SummaryRow& row) {
    return ToTranslatedQString("SummaryPeriod", row.label);
}

QString ChartTitle(int kind, bool speed, bool km) {
    const QString title = StatisticName(kind);
    const char* unit = UnitOf(kind, speed, km);
    if (unit == nullptr) {
        return title;
    }
    // The "%1 (%2)" pattern is translated too, so a language can reorder the name and the unit.
    return QCoreApplication::translate("ChartStatistic", "%1 (%2)", "statistic (unit)")
        .arg(title, QCoreApplication::translate("ChartStatistic", unit));
}

} // namespace fellstride
