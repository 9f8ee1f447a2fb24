#pragma once

// Totals of one statistic per week or month over a span of time, oldest
// first, and this year's running total beside last year's. The filters
// apply. Distances are in the statistics unit, paces in seconds per km or
// mile of it.

#include "model/EntryTotals.h"
#include "model/SummaryComputer.h"
#include "platform/core/LocalDate.h"

#include <vector>

namespace fellstride {

class LogDocument;

enum class TrendStatistic { Count, Distance, Duration, AveragePace };
enum class TrendBucket { Week, Month };
// The last 12 months (52 weeks), the last 5 years (260 weeks), or every
// period from the one of the first entry.
enum class TrendSpan { LastYear, FiveYears, All };

struct TrendRequest {
    TrendStatistic statistic = TrendStatistic::Distance;
    TrendBucket bucket = TrendBucket::Week;
    TrendSpan span = TrendSpan::LastYear;
};

struct TrendPoint {
    LocalDate first;
    LocalDate last;
    EntryTotals totals;
    double value = 0.0; // the statistic of the totals
};

struct RunningTotal {
    int year = 0;
    // The statistic over 1 January to each day of the year, this year's up
    // to today.
    std::vector<double> byDay;
};

struct Trend {
    // Every period of the span, the current one (which holds today) last.
    std::vector<TrendPoint> points;
    RunningTotal thisYear;
    RunningTotal lastYear;
};

double StatisticOf(const EntryTotals& totals, TrendStatistic statistic, bool km);

Trend ComputeTrend(const LogDocument& log, const SummaryInput& input, const TrendRequest& request,
                   const LocalDate& today);

} // namespace fellstride
