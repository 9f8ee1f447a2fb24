/*
 * Tests ComputeSummary against a fixed clock of Sunday 7 September 2003 over a small log. Weekly,
 * monthly and overview rows count and sum the live entries whose dates fall in each period, and
 * filters narrow which entries count. The expected counts show that empty periods between filled
 * ones keep their rows, while empty periods past the oldest filled one are dropped.
 * FormatStatistic then turns a row into text by kind.
 */
#include "StatsLog.h"

#include "model/SummaryComputer.h"
#include "model/SummaryFormat.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

// Today is Sunday 7 September 2003.
class SummaryComputerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two runs of today with a weight each, one in kg and one in lbs.
        log.Add({.hundredths = 500, .minutes = 40, .weight = 70, .kg = true});
        log.Add({.hundredths = 1000, .km = true, .minutes = 50, .weight = 154, .category = 1});
        log.Add({.hundredths = 3000, .minutes = 1, .deleted = true});
        // Saturday: the week before with weeks from Sunday, this week from Monday.
        log.Add({.date = {2003, 9, 6}, .hundredths = 300, .activity = 2});
        // Two weeks on, a walk without distance; the week between stays empty.
        log.Add({.date = {2003, 8, 20}, .minutes = 30, .activity = 1});
        log.Add({.date = {2002, 5, 1}, .hundredths = 100, .minutes = 9});
        // Bit 1 marks activity 1 as showing speed, so a summary filtered to activity 1 shows speed
        // instead of pace.
        log.AppInfo().activitySpeedFlags = 0x0002; // "Hike/Walk" shows speed
    }

    // weekStarts 0 starts weeks on Sunday and 1 on Monday.
    Summary Compute(SummaryMode mode, long weekStarts = 0, Filters filters = {}) {
        SummaryInput input{&log.AppInfo(), log.prefs, filters, weekStarts};
        return ComputeSummary(log.Store(), input, mode, clock);
    }

    static std::u16string Text(const Summary& summary, std::size_t row, int kind) {
        return FormatStatistic(summary.rows.at(row), kind, summary.showsSpeed, summary.inKm)
            .value_or(u"?");
    }

    test::StatsLog log;
    FixedClock clock{{2003, 9, 7}};
};

TEST_F(SummaryComputerTest, WeeklyRowsKeepGapsAndDropTrailingEmptyWeeks) {
    // Going back from this week: today's two runs, Saturday's entry, an empty week, then the 20
    // August walk. The older weeks, including any that would reach the 2002 run, are empty and
    // dropped, leaving four rows.
    const Summary weeks = Compute(kSummaryWeekly);
    ASSERT_EQ(weeks.rows.size(), 4u);
    const std::uint32_t counts[] = {2, 1, 0, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(weeks.rows[i].entryCount, counts[i]) << i;
    }
    EXPECT_EQ(weeks.rows[2].label, u"8/24 - 8/30");

    const Summary fromMonday = Compute(kSummaryWeekly, 1);
    // From Monday, the week of 1 to 7 September holds today's two runs and Saturday's entry.
    EXPECT_EQ(fromMonday.rows[0].entryCount, 3u);
    EXPECT_EQ(fromMonday.rows[0].start, (LocalDate{2003, 9, 1}));
}

TEST_F(SummaryComputerTest, TodayCountsInEveryOverviewPeriodThatHoldsIt) {
    const Summary overview = Compute(kSummaryOverview);
    ASSERT_EQ(overview.rows.size(), 5u);
    // Rows are this week, this month, this year, last year and total. From Sunday this week has
    // only today's two runs, and the month adds Saturday. The year adds the August walk, last year
    // has only the 2002 run, and the total holds all five live entries.
    const std::uint32_t counts[] = {2, 3, 4, 1, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(overview.rows[i].entryCount, counts[i]) << i;
    }
}

TEST_F(SummaryComputerTest, RowTextsInMilesAndKm) {
    struct Case {
        std::uint8_t flags;
        int kind;
        std::u16string text;
    };
    // Row 0 holds today's two runs. Their 5 miles and 10 km sum to 11.21 miles or 18.05 km. Their
    // 40 and 50 minutes give 01:30:00, with a 45:00 average. 90 minutes over 11.21 miles gives
    // 08:02 per mile. Weight shows 154.2 in both units: the pound average of 70 kg and 154 lbs.
    const Case cases[] = {
        {0, 1, u"2"},
        {0, 2, u"11.21 miles"},
        {0, 3, u"01:30:00"},
        {0, 4, u"5.61miles"},
        {0, 5, u"45:00"},
        {0, 6, u"08:02/mile"},
        {0, 7, u"1309.00"},
        {0, 8, u"154.2"},
        {DisplayPrefs::kSummaryInKm, 2, u"18.05 km"},
        {DisplayPrefs::kSummaryInKm, 4, u"9.02km"},
        {DisplayPrefs::kSummaryInKm, 6, u"04:59/km"},
        {DisplayPrefs::kSummaryInKm, 8, u"154.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        log.prefs.flags = c.flags;
        EXPECT_EQ(Text(Compute(kSummaryWeekly), 0, c.kind), c.text);
    }
}

TEST_F(SummaryComputerTest, WeekWithoutDistanceShowsNoPace) {
    const Summary weeks = Compute(kSummaryWeekly);
    // Row 3 is the August walk with no distance, so it shows zero miles and no pace. Filtered to
    // walks, speed is shown and the same row reads 0mph.
    EXPECT_FALSE(weeks.showsSpeed);
    EXPECT_EQ(Text(weeks, 3, 4), u"0.00miles");
    EXPECT_EQ(Text(weeks, 3, 6), u"Unknown/mile");

    const Summary walks = Compute(kSummaryWeekly, 0, {.activity = 1});
    EXPECT_TRUE(walks.showsSpeed);
    ASSERT_EQ(walks.rows.size(), 4u);
    // This week holds no walk but keeps its row, because a later row is not empty.
    EXPECT_EQ(walks.rows[0].entryCount, 0u);
    EXPECT_EQ(Text(walks, 3, 6), u"0mph");
}

TEST_F(SummaryComputerTest, FiltersNarrowTheCount) {
    const Summary hills = Compute(kSummaryOverview, 0, {.category = 1});
    ASSERT_EQ(hills.rows.size(), 5u);
    // Only today's 10 km run has category 1, so the total counts it and last year counts nothing.
    EXPECT_EQ(hills.rows[4].entryCount, 1u);
    EXPECT_EQ(hills.rows[3].entryCount, 0u);

    // Nothing matches: every row is trailing and empty.
    EXPECT_TRUE(Compute(kSummaryMonthly, 0, {.event = 0}).rows.empty());
}

TEST_F(SummaryComputerTest, MonthlyRowsRunBackFromThisMonth) {
    const Summary months = Compute(kSummaryMonthly);
    // Seventeen months run from September 2003 back to May 2002, which holds the oldest entry; row
    // 1, August, holds the walk.
    ASSERT_EQ(months.rows.size(), 17u); // back to May 2002
    EXPECT_EQ(months.rows[0].label, u"September 2003");
    EXPECT_EQ(months.rows[0].entryCount, 3u);
    EXPECT_EQ(months.rows[1].entryCount, 1u);
    EXPECT_EQ(months.rows[16].label, u"May 2002");
}

} // namespace
} // namespace fellstride
