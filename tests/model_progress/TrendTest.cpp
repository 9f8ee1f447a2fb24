/*
 * Checks ComputeTrend, which splits a span of time ending with today's week or month into weekly
 * or monthly points. Each point has its first and last day, its totals and the requested
 * statistic. The trend also carries day-by-day running totals for this year up to today and for
 * all of last year. The fixture's entries straddle the end of 2003, so buckets that cross the
 * year's end can be checked. Compute always uses distances in km, weeks starting on Sunday, and 7
 * January 2004 as today.
 */
#include "model/Trend.h"

#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

using test::EntryValues;

// Today is Wednesday 7 January 2004; weeks start on Sunday.
class TrendTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.AddCategory(1, u"Hills");
        log.Add(Km({2003, 12, 31}, 1000, 50));
        log.Add(Km({2004, 1, 1}, 500, 30));
        log.Add(Km({2004, 1, 3}, 0, 20));
        log.Add(Km({2004, 1, 7}, 300, 15));
        log.Add(Km({2003, 2, 1}, 2000, 0));
        log.Add(Km({2002, 12, 31}, 4000, 0));
        // Entry 8 is 1 mile with category 1, so it adds 1.609344 km.
        log.Add(Km({2004, 1, 11}, 9900, 0)); // after the current week
        log.Add({.date = {2004, 1, 5}, .hundredths = 100, .category = 1});
    }

    static EntryValues Km(LocalDate date, int hundredths, int minutes) {
        return {.date = date, .hundredths = hundredths, .km = true, .minutes = minutes};
    }

    Trend Compute(TrendBucket bucket, TrendSpan span,
                  TrendStatistic statistic = TrendStatistic::Distance, Filters filters = {}) {
        DisplayPrefs prefs;
        prefs.flags = DisplayPrefs::kSummaryInKm;
        const SummaryInput input{&log.AppInfo(), prefs, filters, 0};
        return ComputeTrend(log.Document(), input, {statistic, bucket, span}, {2004, 1, 7});
    }

    test::TestLog log;
};

TEST_F(TrendTest, WeeksRunAcrossTheYearsEnd) {
    // The last year in weeks is 52 points ending with the week of 4 to 10 January. That week holds
    // 3 km plus the mile, and not the later 99 km. The week from 28 December holds three entries
    // worth 15 km. 12 January 2003 lies 51 weeks before 4 January 2004.
    const Trend trend = Compute(TrendBucket::Week, TrendSpan::LastYear);
    ASSERT_EQ(trend.points.size(), 52u);
    const TrendPoint& current = trend.points.back();
    EXPECT_EQ(current.first, (LocalDate{2004, 1, 4}));
    EXPECT_EQ(current.last, (LocalDate{2004, 1, 10}));
    EXPECT_EQ(current.totals.count, 2u);
    EXPECT_DOUBLE_EQ(current.value, 3.0 + 1.609344);
    const TrendPoint& across = trend.points[50];
    EXPECT_EQ(across.first, (LocalDate{2003, 12, 28}));
    EXPECT_EQ(across.totals.count, 3u);
    EXPECT_DOUBLE_EQ(across.value, 15.0);
    EXPECT_EQ(trend.points.front().first, (LocalDate{2003, 1, 12}));
}

TEST_F(TrendTest, MonthsSplitAtTheYearsEnd) {
    // With the Count statistic, January 2004 counts the entries of 1, 3, 5, 7 and 11 January, five
    // in all.
    const Trend trend = Compute(TrendBucket::Month, TrendSpan::LastYear, TrendStatistic::Count);
    ASSERT_EQ(trend.points.size(), 12u);
    EXPECT_EQ(trend.points.front().first, (LocalDate{2003, 2, 1}));
    EXPECT_EQ(trend.points.front().last, (LocalDate{2003, 2, 28}));
    EXPECT_DOUBLE_EQ(trend.points.front().value, 1.0);
    EXPECT_EQ(trend.points[10].first, (LocalDate{2003, 12, 1}));
    EXPECT_DOUBLE_EQ(trend.points[10].value, 1.0);
    // The current month holds its days after today too, as "This month" does.
    EXPECT_EQ(trend.points[11].last, (LocalDate{2004, 1, 31}));
    EXPECT_DOUBLE_EQ(trend.points[11].value, 5.0);
}

TEST_F(TrendTest, SpansOfFiveYearsAndAll) {
    // Five years make 260 weeks or 60 months. The span All starts at the month of the earliest
    // entry, December 2002, so it runs to 14 months.
    EXPECT_EQ(Compute(TrendBucket::Week, TrendSpan::FiveYears).points.size(), 260u);
    EXPECT_EQ(Compute(TrendBucket::Month, TrendSpan::FiveYears).points.size(), 60u);
    const Trend all = Compute(TrendBucket::Month, TrendSpan::All);
    ASSERT_EQ(all.points.size(), 14u);
    EXPECT_EQ(all.points.front().first, (LocalDate{2002, 12, 1}));
    EXPECT_DOUBLE_EQ(all.points.front().value, 40.0);

    test::TestLog empty;
    const SummaryInput input{&empty.AppInfo(), DisplayPrefs{}, {}, 0};
    // A default request over an empty log still gives 52 points. A Week request with the span All
    // gives none, since there is no first entry to start from.
    EXPECT_EQ(ComputeTrend(empty.Document(), input, {}, {2004, 1, 7}).points.size(), 52u);
    const TrendRequest every{TrendStatistic::Count, TrendBucket::Week, TrendSpan::All};
    EXPECT_TRUE(ComputeTrend(empty.Document(), input, every, {2004, 1, 7}).points.empty());
}

TEST_F(TrendTest, StatisticsOfAPeriod) {
    struct Case {
        TrendStatistic statistic;
        double value;
    };
    // The week of 28 December: 10 km in 50 minutes, 5 km in 30, and 20 minutes
    // without a distance.
    const Case cases[] = {{TrendStatistic::Count, 3.0},
                          {TrendStatistic::Distance, 15.0},
                          {TrendStatistic::Duration, 6000.0},
                          {TrendStatistic::AveragePace, 320.0}};
    for (const Case& c : cases) {
        const Trend trend = Compute(TrendBucket::Week, TrendSpan::LastYear, c.statistic);
        EXPECT_DOUBLE_EQ(trend.points[50].value, c.value) << static_cast<int>(c.statistic);
    }
}

TEST_F(TrendTest, ThisYearsRunningTotalBesideLastYears) {
    const Trend trend = Compute(TrendBucket::Week, TrendSpan::LastYear);
    EXPECT_EQ(trend.lastYear.year, 2003);
    // Index 31 is 1 February 2003, when the 20 km arrives. The year ends at 30 km once 31 December
    // adds 10. The 2002 entry is not included.
    ASSERT_EQ(trend.lastYear.byDay.size(), 365u);
    EXPECT_DOUBLE_EQ(trend.lastYear.byDay[30], 0.0);
    EXPECT_DOUBLE_EQ(trend.lastYear.byDay[31], 20.0);
    EXPECT_DOUBLE_EQ(trend.lastYear.byDay.back(), 30.0);
    EXPECT_EQ(trend.thisYear.year, 2004);
    // This year holds only the seven days up to today. It takes 5 km on 1 January, adds the mile
    // on the 5th and 3 km on the 7th.
    ASSERT_EQ(trend.thisYear.byDay.size(), 7u);
    EXPECT_DOUBLE_EQ(trend.thisYear.byDay[0], 5.0);
    EXPECT_DOUBLE_EQ(trend.thisYear.byDay[3], 5.0);
    EXPECT_DOUBLE_EQ(trend.thisYear.byDay[4], 5.0 + 1.609344);
    EXPECT_DOUBLE_EQ(trend.thisYear.byDay.back(), 8.0 + 1.609344);
}

TEST_F(TrendTest, FiltersApply) {
    const Trend hills =
        Compute(TrendBucket::Week, TrendSpan::LastYear, TrendStatistic::Count, {.category = 1});
    // The running total follows the requested statistic and the filter: it reaches a count of 1,
    // from the single Hills entry.
    EXPECT_DOUBLE_EQ(hills.points.back().value, 1.0);
    EXPECT_DOUBLE_EQ(hills.points[50].value, 0.0);
    EXPECT_DOUBLE_EQ(hills.thisYear.byDay.back(), 1.0);
}

} // namespace
} // namespace fellstride
