/*
 * Sums filtered log entries per week or month, counted back from the current period, and per day
 * from last year's 1 January to today. Periods maps each entry's date to its period and each
 * period back to its date range. ComputeTrend scans the entries once, adding each to its period
 * and to its day. It then turns the sums into chart points, oldest first, and into two running
 * totals through StatisticOf.
 */
#include "model/Trend.h"

#include "model/EntryFixedPart.h"
#include "model/EntryScan.h"
#include "model/SummaryPeriods.h"

#include <algorithm>

namespace fellstride {

namespace {

constexpr int kWeeksPerYear = 52;
constexpr int kSpanYears = 5;

// The periods of the chart, counted back from the current one (0).
class Periods {
public:
    Periods(TrendBucket bucket, TrendSpan span, const LocalDate& today, long weekStarts)
        : m_bucket(bucket), m_weekAnchor(DaysFromCivil(WeekStart(today, weekStarts))),
          m_monthAnchor(today.year * kMonthsPerYear + today.month - 1) {
        const int perYear = bucket == TrendBucket::Week ? kWeeksPerYear : kMonthsPerYear;
        m_count = span == TrendSpan::LastYear    ? perYear
                  : span == TrendSpan::FiveYears ? kSpanYears * perYear
                                                 : 0;
    }

    // How many periods before the current one holds the day; -1 after it.
    long Back(const LocalDate& date, long day) const {
        if (m_bucket == TrendBucket::Week) {
            // Counting from the current week's last day makes every day of that week give 0: with
            // the anchor at day 700, days 700 to 706 give 0, day 693 gives 1, and day 707 gives
            // -1.
            const long ahead = m_weekAnchor + kDaysPerWeek - 1 - day;
            return ahead < 0 ? -1 : ahead / kDaysPerWeek;
        }
        // A month after the current one gives a negative number, which the caller skips just as it
        // skips -1.
        return m_monthAnchor - (date.year * kMonthsPerYear + date.month - 1);
    }
    // The number of periods, 0 for every one from the first entry's.
    long Count() const { return m_count; }
    DateRange Nth(long back) const {
        if (m_bucket == TrendBucket::Week) {
            const long first = m_weekAnchor - back * kDaysPerWeek;
            return {CivilFromDays(first), CivilFromDays(first + kDaysPerWeek - 1)};
        }
        const long month = m_monthAnchor - back;
        // Month indices are year times 12 plus the zero-based month, so back 2 from index 24290 is
        // 24288, which splits into year 24288 / 12 = 2024 and month 0 + 1 = 1.
        const int year = static_cast<int>(month / kMonthsPerYear);
        const int inYear = static_cast<int>(month % kMonthsPerYear) + 1;
        return {{year, inYear, 1}, LastDayOfMonth(year, inYear)};
    }

private:
    TrendBucket m_bucket;
    long m_weekAnchor;  // the current week's first day
    long m_monthAnchor; // months since year 0 of the current month
    long m_count = 0;
};

int DaysInYear(int year) {
    return static_cast<int>(DaysFromCivil({year + 1, 1, 1}) - DaysFromCivil({year, 1, 1}));
}

RunningTotal Running(int year, const std::vector<EntryTotals>& byDay, std::size_t days,
                     TrendStatistic statistic, bool km) {
    RunningTotal running{year, {}};
    EntryTotals sum;
    // Each day's value is the statistic of everything summed so far, so an average pace is the
    // pace over the year up to that day rather than a sum of daily paces.
    for (std::size_t day = 0; day < days; ++day) {
        sum += byDay[day];
        running.byDay.push_back(StatisticOf(sum, statistic, km));
    }
    return running;
}

} // namespace

double StatisticOf(const EntryTotals& totals, TrendStatistic statistic, bool km) {
    switch (statistic) {
    case TrendStatistic::Count:
        return totals.count;
    case TrendStatistic::Distance:
        return ExactDistanceIn(totals.distance, km);
    case TrendStatistic::Duration:
        return static_cast<double>(totals.seconds);
    case TrendStatistic::AveragePace:
        // The average pace, and any value outside the enumerators, leave the switch and use the
        // totals' own average.
        break;
    }
    return totals.AveragePace(km);
}

Trend ComputeTrend(const LogDocument& log, const SummaryInput& input, const TrendRequest& request,
                   const LocalDate& today) {
    const Periods periods(request.bucket, request.span, today, input.weekStarts);
    std::vector<EntryTotals> totals(static_cast<std::size_t>(periods.Count()));
    // Day by day over last year and this one, for the running totals.
    const long lastYearStart = DaysFromCivil({today.year - 1, 1, 1});
    const long todayNumber = DaysFromCivil(today);
    std::vector<EntryTotals> days(static_cast<std::size_t>(todayNumber - lastYearStart + 1));

    // The scan starts at the oldest charted period or at last year's 1 January, whichever is
    // earlier, so that one pass serves both the chart and the running totals.
    const LocalDate first = periods.Count() == 0 ? LocalDate{kFirstEntryYear, 1, 1}
                                                 : std::min(periods.Nth(periods.Count() - 1).first,
                                                            LocalDate{today.year - 1, 1, 1});
    // The current week or month can end after today, so entries dated later within it still count.
    const LocalDate last = std::max(periods.Nth(0).last, today);
    // Entries come mostly in date order, often several on a day.
    int lastKey = -1;
    long back = -1;
    long day = 0;
    ScanEntries(log, {input.filters}, DateRange{first, last}, [&](const ScannedEntry& scanned) {
        const EntryHead& head = scanned.head;
        const int key = head.DateKey();
        // Day number and period are recomputed only when the date key changes and are reused for
        // the following entries of that day; an entry whose date is no calendar date is dropped
        // and leaves the cached key unchanged.
        if (key != lastKey) {
            const LocalDate date = scanned.Date();
            if (!IsCalendarDate(date)) {
                return;
            }
            lastKey = key;
            day = DaysFromCivil(date);
            back = periods.Back(date, day);
        }
        if (back >= 0 && (periods.Count() == 0 || back < periods.Count())) {
            // With no limit the vector starts empty and grows to reach the oldest period seen.
            if (static_cast<std::size_t>(back) >= totals.size()) {
                totals.resize(static_cast<std::size_t>(back) + 1);
            }
            totals[static_cast<std::size_t>(back)].Add(head);
        }
        if (day >= lastYearStart && day <= todayNumber) {
            days[static_cast<std::size_t>(day - lastYearStart)].Add(head);
        }
    });

    const bool km = input.prefs.SummaryInKm();
    Trend trend;
    // Walking from the highest index down puts the oldest period first; with no limit, the points
    // begin at the oldest period holding an entry and are empty when there are no entries.
    for (auto k = static_cast<long>(totals.size()) - 1; k >= 0; --k) {
        const DateRange period = periods.Nth(k);
        const EntryTotals& sum = totals[static_cast<std::size_t>(k)];
        trend.points.push_back(
            {period.first, period.last, sum, StatisticOf(sum, request.statistic, km)});
    }
    const auto lastYearDays = static_cast<std::size_t>(DaysInYear(today.year - 1));
    trend.lastYear = Running(today.year - 1, days, lastYearDays, request.statistic, km);
    // The days after last year's count belong to this year, up to today: on the 41st day of a year
    // after a leap year, the vector holds 366 + 41 days and this year gets 41.
    const std::vector<EntryTotals> thisYear(days.begin() + static_cast<long>(lastYearDays),
                                            days.end());
    trend.thisYear = Running(today.year, thisYear, thisYear.size(), request.statistic, km);
    return trend;
}

} // namespace fellstride
