/*
 * Checks ComputeGoalProgress, which takes the log, a list of goals, the week start and today. For
 * each goal it finds the current period and the distance or duration done so far, and judges
 * whether the goal is reached, on track or behind. GoalStatusText turns that result into text in
 * km or miles. Each case builds a fresh log, so no case sees another's entries.
 */
#include "model/GoalProgress.h"

#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

using test::EntryValues;

EntryValues Km(LocalDate date, int hundredths, int activity = 0) {
    return {.date = date, .hundredths = hundredths, .km = true, .activity = activity};
}

// Exactly one progress is expected for the one goal. If none comes back, a default GoalProgress is
// returned so that the remaining expectations fail instead of reading past the end.
GoalProgress ProgressOf(const std::vector<EntryValues>& entries, const Goal& goal,
                        const LocalDate& today, long weekStarts = 0) {
    test::TestLog log;
    for (const EntryValues& entry : entries) {
        log.Add(entry);
    }
    const auto progress = ComputeGoalProgress(log.Document(), {goal}, weekStarts, today);
    EXPECT_EQ(progress.size(), 1u);
    return progress.empty() ? GoalProgress{} : progress.front();
}

// A weekly distance goal of 40 km for every activity; −1 is the activity value that lets all
// activities count, as the test on activities shows.
constexpr Goal kWeekly40{GoalMeasure::Distance, GoalPeriod::Week, -1, 40.0};

// The pace over the days already over, kept to the period's end, must reach
// the target. The week of Sunday 7 to Saturday 13 September 2003.
TEST(GoalProgress, ProjectionOnTheFirstMiddleAndLastDay) {
    struct Case {
        const char* name;
        LocalDate today;
        std::vector<EntryValues> entries;
        GoalState state;
        std::u16string text;
    };
    // On Wednesday 10 September, three days are over: 17.14 × 7 / 3 = 39.99 falls short of 40,
    // while 17.15 × 7 / 3 = 40.02 reaches it. An entry dated today adds to the distance done but
    // not to the days over. On the last day six days are over: 34.29 × 7 / 6 = 40.005. The shown
    // distance is cut to one decimal, so 34.29 becomes "34.2". Days left include today. Once the
    // target is met, the text drops the days left.
    const Case cases[] = {
        {"first day, nothing done",
         {2003, 9, 7},
         {},
         GoalState::OnTrack,
         u"on track: 0 of 40 km, 7 days left"},
        {"middle: 17.14 km over three days is short of 40 in seven",
         {2003, 9, 10},
         {Km({2003, 9, 8}, 1714)},
         GoalState::Behind,
         u"behind: 17.1 of 40 km, 4 days left"},
        {"middle: 17.15 km reaches it",
         {2003, 9, 10},
         {Km({2003, 9, 8}, 1715)},
         GoalState::OnTrack,
         u"on track: 17.1 of 40 km, 4 days left"},
        {"today's entry counts",
         {2003, 9, 10},
         {Km({2003, 9, 10}, 1715)},
         GoalState::OnTrack,
         u"on track: 17.1 of 40 km, 4 days left"},
        {"last day: 34.28 km of six days is short",
         {2003, 9, 13},
         {Km({2003, 9, 7}, 3428)},
         GoalState::Behind,
         u"behind: 34.2 of 40 km, 1 day left"},
        {"last day: 34.29 km is on track",
         {2003, 9, 13},
         {Km({2003, 9, 7}, 3429)},
         GoalState::OnTrack,
         u"on track: 34.2 of 40 km, 1 day left"},
        {"reached on the first day",
         {2003, 9, 7},
         {Km({2003, 9, 7}, 3000), Km({2003, 9, 7}, 1000)},
         GoalState::Reached,
         u"reached: 40 of 40 km"},
        {"the week before and after count for nothing",
         {2003, 9, 7},
         {Km({2003, 9, 6}, 5000), Km({2003, 9, 14}, 5000)},
         GoalState::OnTrack,
         u"on track: 0 of 40 km, 7 days left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GoalProgress progress = ProgressOf(c.entries, kWeekly40, c.today);
        EXPECT_EQ(progress.state, c.state);
        EXPECT_EQ(GoalStatusText(progress, true).English(), c.text);
        // Left is the target minus the amount done, never below 0.
        EXPECT_DOUBLE_EQ(progress.left, std::max(40.0 - progress.done, 0.0));
    }
}

TEST(GoalProgress, MonthsAndYearsRunFromTheirFirstToTheirLastDay) {
    struct Case {
        GoalPeriod period;
        LocalDate today;
        int hundredths;
        GoalState state;
        int daysLeft;
    };
    // 300 km a month: on 30 September 29 days are over, so 290 km are due.
    // 365 km a year: on 31 December 2003, 364 km.
    const Case cases[] = {
        {GoalPeriod::Month, {2003, 9, 1}, 0, GoalState::OnTrack, 30},
        {GoalPeriod::Month, {2003, 9, 30}, 28999, GoalState::Behind, 1},
        {GoalPeriod::Month, {2003, 9, 30}, 29000, GoalState::OnTrack, 1},
        {GoalPeriod::Month, {2004, 2, 15}, 0, GoalState::Behind, 15},
        {GoalPeriod::Year, {2003, 1, 1}, 0, GoalState::OnTrack, 365},
        {GoalPeriod::Year, {2003, 12, 31}, 36399, GoalState::Behind, 1},
        {GoalPeriod::Year, {2003, 12, 31}, 36400, GoalState::OnTrack, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.month * 100 + c.today.day);
        const double target = c.period == GoalPeriod::Month ? 300.0 : 365.0;
        // When no distance is given, the log stays empty. Otherwise it gets a zero-distance entry
        // on 1 January plus the whole amount on the first of today's month.
        const std::vector<EntryValues> entries =
            c.hundredths == 0
                ? std::vector<EntryValues>{}
                : std::vector<EntryValues>{Km({c.today.year, 1, 1}, 0),
                                           Km({c.today.year, c.today.month, 1}, c.hundredths)};
        const GoalProgress progress =
            ProgressOf(entries, {GoalMeasure::Distance, c.period, -1, target}, c.today);
        EXPECT_EQ(progress.state, c.state);
        EXPECT_EQ(progress.daysLeft, c.daysLeft);
    }
}

TEST(GoalProgress, WeeksStartOnTheWeekStartDay) {
    // Wednesday 10 September; the Sunday before counts only for weeks from Sunday.
    const std::vector<EntryValues> entries{Km({2003, 9, 7}, 1000), Km({2003, 9, 8}, 500)};
    struct Case {
        long weekStarts;
        LocalDate first;
        double done;
    };
    // A Sunday start takes both entries (15 km). A Monday start drops the 10 km on Sunday. With
    // weekStarts 3 the week begins today, Wednesday, and both entries fall before it.
    const Case cases[] = {{0, {2003, 9, 7}, 15.0}, {1, {2003, 9, 8}, 5.0}, {3, {2003, 9, 10}, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekStarts);
        const GoalProgress progress = ProgressOf(entries, kWeekly40, {2003, 9, 10}, c.weekStarts);
        EXPECT_EQ(progress.first, c.first);
        EXPECT_EQ(progress.last, AddDays(c.first, 6));
        EXPECT_DOUBLE_EQ(progress.done, c.done);
    }
}

TEST(GoalProgress, CountsTheGoalsActivityAndLiveEntriesOnly) {
    // The deleted entry adds nothing. The 2-mile entry with category 1 still counts, because goals
    // do not filter by category, and it is converted at 1.609344 km per mile. The bike goal takes
    // only the activity 2 entries; the goal for all activities adds the 7 km.
    const std::vector<EntryValues> entries{
        Km({2003, 9, 8}, 1000, 2),
        Km({2003, 9, 8}, 700),
        {.date = {2003, 9, 8}, .hundredths = 100, .km = true, .activity = 2, .deleted = true},
        {.date = {2003, 9, 9}, .hundredths = 200, .activity = 2, .category = 1}};
    const Goal bike{GoalMeasure::Distance, GoalPeriod::Week, 2, 40.0};
    EXPECT_DOUBLE_EQ(ProgressOf(entries, bike, {2003, 9, 10}).done, 10.0 + 2 * 1.609344);
    EXPECT_DOUBLE_EQ(ProgressOf(entries, kWeekly40, {2003, 9, 10}).done, 17.0 + 2 * 1.609344);
}

TEST(GoalProgress, DurationsAndMilesInTheirTexts) {
    // The duration target is in seconds, here 5 h. The 3 h 20 min 59 s shows as "3:20", so the
    // seconds are cut. Over 3 days it projects well past 5 h.
    const Goal hours{GoalMeasure::Duration, GoalPeriod::Week, -1, 5 * 3600.0};
    const GoalProgress progress = ProgressOf(
        {{.date = {2003, 9, 8}, .hours = 3, .minutes = 20, .seconds = 59}}, hours, {2003, 9, 10});
    EXPECT_EQ(GoalStatusText(progress, true).English(), u"on track: 3:20 of 5:00 h, 4 days left");

    // Both the 10 km done and the 40 km target are shown in miles and cut to one decimal: 6.21
    // becomes 6.2, and 24.85 becomes 24.8.
    const GoalProgress miles = ProgressOf({Km({2003, 9, 8}, 1000)}, kWeekly40, {2003, 9, 10});
    EXPECT_EQ(GoalStatusText(miles, false).English(), u"behind: 6.2 of 24.8 miles, 4 days left");
}

} // namespace
} // namespace fellstride
