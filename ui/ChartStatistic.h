#pragma once

// The Summary Screen's numeric statistics as the chart draws them: a number on
// an axis with a unit, where the table shows text.

#include "model/SummaryRow.h"

#include <QString>

namespace fellstride {

// The numeric StatisticKinds (SummaryColumns): all but the period's name.
bool IsChartableStatistic(int kind);
// The value of a row's statistic in the chart's unit (hours, minutes, ...).
float ChartValue(const SummaryRow& row, int kind, bool speed);
// A statistic's column title in the program's language.
QString StatisticName(int kind);
// A row's period ("This week", or its dates) in the program's language.
QString PeriodName(const SummaryRow& row);
// The chart's title: the column title and the unit of its values.
QString ChartTitle(int kind, bool speed, bool km);

} // namespace fellstride
