/*
 * Checks FillCalendarMonth, which lays out September 2003 as whole weeks of seven days beginning
 * on the chosen week start. Each day lists its entries, and each week gets totals and texts for
 * distance and duration. The fixture adds eight entries around the month; Listed reports them by
 * their order of addition, starting at 1. Fill builds the SummaryInput from the log's app info,
 * the display flags, the filters and the week start, and always asks for September 2003 with 3
 * September as today.
 */
#include "model/CalendarMonth.h"

#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

// September 2003 begins on a Monday.
class CalendarMonthTest : public ::testing::Test {
protected:
    // Entry 4 is deleted and is never listed. Entries 3 and 7 fall in late August and entry 6 on 5
    // October, so whether they appear depends on where the weeks begin. Entry 8 has a duration but
    // no distance.
    void SetUp() override {
        log.AddCategory(1, u"Hills");
        log.Add({.date = {2003, 9, 1}, .hundredths = 500, .km = true, .minutes = 25});
        log.Add({.date = {2003, 9, 1}, .hundredths = 2000, .hours = 1, .activity = 2});
        log.Add({.date = {2003, 8, 31}, .hundredths = 300, .minutes = 30});
        log.Add({.date = {2003, 9, 7}, .hundredths = 1000, .km = true, .deleted = true});
        log.Add({.date = {2003, 9, 7}, .hundredths = 800, .km = true, .category = 1});
        log.Add({.date = {2003, 10, 5}, .hundredths = 100, .km = true});
        log.Add({.date = {2003, 8, 30}, .hundredths = 100, .km = true});
        log.Add({.date = {2003, 9, 3}, .minutes = 20});
    }

    CalendarMonth Fill(long weekStarts, Filters filters = {}, std::uint8_t flags = 0) {
        DisplayPrefs prefs;
        prefs.flags = flags;
        const SummaryInput input{&log.AppInfo(), prefs, filters, weekStarts};
        return FillCalendarMonth(log.Document(), input, 2003, 9, {2003, 9, 3});
    }

    // The entry numbers listed, day by day.
    static std::vector<int> Listed(const CalendarMonth& calendar) {
        std::vector<int> numbers;
        for (const CalendarWeek& week : calendar.weeks) {
            for (const CalendarDay& day : week.days) {
                for (const CalendarItem& item : day.items) {
                    // Adding 1 to recordIndex turns it into the order of addition used throughout
                    // these tests.
                    numbers.push_back(item.recordIndex + 1);
                }
            }
        }
        return numbers;
    }

    test::TestLog log;
};

TEST_F(CalendarMonthTest, WeeksStartOnTheWeekStartDay) {
    struct Case {
        long weekStarts;
        LocalDate first;
        std::size_t weeks;
        std::vector<int> listed;
    };
    // With weekStarts 0 the grid runs from Sunday 31 August to 4 October, so entry 3 is listed but
    // entries 6 and 7 are not. With weekStarts 1 it runs from Monday 1 September to 5 October,
    // which takes in entry 6. A start on Tuesday needs six weeks, beginning 26 August. Within a
    // day, entries keep their order of addition: 1 then 2 on 1 September. The value 8 gives the
    // same grid as 1.
    const Case cases[] = {
        {0, {2003, 8, 31}, 5, {3, 1, 2, 8, 5}},       {1, {2003, 9, 1}, 5, {1, 2, 8, 5, 6}},
        {2, {2003, 8, 26}, 6, {7, 3, 1, 2, 8, 5, 6}}, {6, {2003, 8, 30}, 5, {7, 3, 1, 2, 8, 5}},
        {8, {2003, 9, 1}, 5, {1, 2, 8, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekStarts);
        const CalendarMonth calendar = Fill(c.weekStarts);
        ASSERT_EQ(calendar.weeks.size(), c.weeks);
        EXPECT_EQ(calendar.weeks.front().days.front().date, c.first);
        // The last day must lie exactly 7 × weeks − 1 days after the first, so the weeks cover an
        // unbroken run of whole weeks.
        EXPECT_EQ(calendar.weeks.back().days.back().date, AddDays(c.first, 7 * c.weeks - 1));
        EXPECT_EQ(Listed(calendar), c.listed);
    }
}

// February 2009 begins on a Sunday and has 28 days, so with weekStarts 0 no padding days are
// needed and the grid is exactly four weeks.
TEST_F(CalendarMonthTest, FebruaryOfFourWholeWeeks) {
    test::TestLog empty;
    const SummaryInput input{&empty.AppInfo(), DisplayPrefs{}, {}, 0};
    const CalendarMonth calendar = FillCalendarMonth(empty.Document(), input, 2009, 2, {});
    ASSERT_EQ(calendar.weeks.size(), 4u);
    EXPECT_EQ(calendar.weeks.front().days.front().date, (LocalDate{2009, 2, 1}));
    EXPECT_EQ(calendar.weeks.back().days.back().date, (LocalDate{2009, 2, 28}));
}

// The first week, 1 to 7 September, holds entries 1, 2, 8 and 5. Its distance is 5 km + 20 miles
// (32.18688 km) + 8 km = 45.18688 km, which shows as "45.18 km" because it is cut rather than
// rounded. Its duration is 25 min + 1 h + 20 min. The summary flag turns totals into km, but each
// item keeps the unit it was entered in.
TEST_F(CalendarMonthTest, DaysListTheirEntriesAndWeeksTheirTotals) {
    const CalendarMonth calendar = Fill(1, {}, DisplayPrefs::kSummaryInKm);
    const CalendarWeek& first = calendar.weeks.front();
    const CalendarDay& monday = first.days[0];
    ASSERT_EQ(monday.items.size(), 2u);
    EXPECT_EQ(monday.items[0].activityText, u"Run");
    EXPECT_EQ(monday.items[0].distanceText, u"5 km");
    EXPECT_EQ(monday.items[1].activity, 2);
    EXPECT_EQ(monday.items[1].activityText, u"Bike");
    EXPECT_EQ(monday.items[1].distanceText, u"20 miles");
    EXPECT_EQ(first.days[2].items.at(0).distanceText, u"");
    EXPECT_TRUE(first.days[2].today);
    EXPECT_FALSE(monday.today);
    EXPECT_EQ(first.totals.count, 4u);
    EXPECT_EQ(first.distanceText, u"45.18 km");
    EXPECT_EQ(first.durationText, u"01:45:00");

    // The last week runs from 29 September to 5 October. Days past the month's end are flagged as
    // outside the month, yet their entries still count in the week's totals, here the 1 km of
    // entry 6.
    const CalendarWeek& last = calendar.weeks.back();
    EXPECT_TRUE(last.days[1].inMonth);
    EXPECT_FALSE(last.days[2].inMonth);
    EXPECT_EQ(last.totals.count, 1u);
    EXPECT_EQ(last.distanceText, u"1 km");
}

TEST_F(CalendarMonthTest, FiltersApply) {
    // Only entry 5 has category 1, and only entry 2 has activity 2.
    EXPECT_EQ(Listed(Fill(0, {.category = 1})), std::vector<int>{5});
    EXPECT_EQ(Listed(Fill(0, {.activity = 2})), std::vector<int>{2});
}

} // namespace
} // namespace fellstride
