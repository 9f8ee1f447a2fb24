/*
 * Tests the parts a summary is built from. MakeSummaryPeriods lays out labelled date ranges for
 * each mode from today and the week start. FormatStatistic gives the text of one statistic kind of
 * a row, with speed or pace and miles or km. The statistic-column helpers read the chosen kinds
 * from settings and give each kind's title and width.
 */
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "model/SummaryColumns.h"
#include "model/SummaryFormat.h"
#include "model/SummaryPeriods.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

TEST(SummaryPeriods, LabelAndDateEachPeriod) {
    struct Case {
        SummaryMode mode;
        LocalDate today;
        long weekStarts;
        std::size_t row;
        std::u16string label;
        LocalDate start;
        LocalDate end;
    };
    const LocalDate sunday{2003, 9, 7};
    // Weekly row 24 starts 168 days before 7 September, on 23 March. Week starts of 8 and -6 both
    // reduce to 1, Monday. 2 January 2004 is a Friday, so from Sunday its previous week is 21 to
    // 27 December. The total period spans years 0 to 65535.
    const Case cases[] = {
        {kSummaryWeekly, sunday, 0, 0, u"This week", {2003, 9, 7}, {2003, 9, 13}},
        {kSummaryWeekly, sunday, 1, 0, u"This week", {2003, 9, 1}, {2003, 9, 7}},
        {kSummaryWeekly, sunday, 1, 1, u"8/25 - 8/31", {2003, 8, 25}, {2003, 8, 31}},
        {kSummaryWeekly, sunday, 0, 24, u"3/23 - 3/29", {2003, 3, 23}, {2003, 3, 29}},
        // Out-of-range week starts count modulo 7.
        {kSummaryWeekly, sunday, 8, 0, u"This week", {2003, 9, 1}, {2003, 9, 7}},
        {kSummaryWeekly, sunday, -6, 0, u"This week", {2003, 9, 1}, {2003, 9, 7}},
        {kSummaryWeekly, {2004, 1, 2}, 0, 1, u"12/21 - 12/27", {2003, 12, 21}, {2003, 12, 27}},
        {kSummaryMonthly, {2004, 1, 15}, 0, 0, u"January 2004", {2004, 1, 1}, {2004, 1, 31}},
        {kSummaryMonthly, {2004, 1, 15}, 0, 1, u"December 2003", {2003, 12, 1}, {2003, 12, 31}},
        {kSummaryMonthly, {2004, 1, 15}, 0, 24, u"January 2002", {2002, 1, 1}, {2002, 1, 31}},
        {kSummaryOverview, sunday, 1, 0, u"This week", {2003, 9, 1}, {2003, 9, 7}},
        {kSummaryOverview, sunday, 0, 1, u"This month", {2003, 9, 1}, {2003, 9, 31}},
        {kSummaryOverview, sunday, 0, 2, u"This year", {2003, 1, 1}, {2003, 12, 31}},
        {kSummaryOverview, sunday, 0, 3, u"Last year", {2002, 1, 1}, {2002, 12, 31}},
        {kSummaryOverview, sunday, 0, 4, u"Total", {0, 1, 1}, {65535, 12, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label.begin(), c.label.end()));
        const std::vector<SummaryRow> rows = MakeSummaryPeriods(c.mode, c.today, c.weekStarts);
        // Overview gives five rows and the weekly and monthly modes 25 each; equipment mode gives
        // no periods.
        ASSERT_EQ(rows.size(), c.mode == kSummaryOverview ? 5u : 25u);
        EXPECT_EQ(rows[c.row].label, c.label);
        EXPECT_EQ(rows[c.row].start, c.start);
        EXPECT_EQ(rows[c.row].end, c.end);
    }
    EXPECT_TRUE(MakeSummaryPeriods(kSummaryEquipment, sunday, 0).empty());
}

// 5825 seconds read as 01:37:05 and the 2912-second average as 48:32. averagePace of 482.8 seconds
// shows as 08:03 per unit, while sums and averages of distance show two decimals.
SummaryRow FilledRow() {
    SummaryRow row;
    row.label = u"This week";
    row.entryCount = 3;
    row.distanceSum = 16.2137f;
    row.averageDistance = 8.10685f;
    row.durationSum = 5825;
    row.averageDuration = 2912.0f;
    row.averagePace = 482.8f;
    row.caloriesSum = 1450.0f;
    row.averageWeight = 154.16f;
    return row;
}

TEST(FormatStatistic, TextOfEveryKind) {
    struct Case {
        int kind;
        bool speed;
        bool km;
        std::u16string text;
    };
    const Case cases[] = {
        {0, false, false, u"This week"},   {1, false, false, u"3"},
        {2, false, false, u"16.21 miles"}, {2, false, true, u"16.21 km"},
        {3, false, false, u"01:37:05"},    {4, false, false, u"8.11miles"},
        {4, false, true, u"8.11km"},       {5, false, false, u"48:32"},
        {6, false, false, u"08:03/mile"},  {6, false, true, u"08:03/km"},
        {6, true, false, u"7.44879mph"},   {6, true, true, u"7.44879kph"},
        {7, false, false, u"1450.00"},     {8, false, false, u"154.2"},
    };
    const SummaryRow row = FilledRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(FormatStatistic(row, c.kind, c.speed, c.km), c.text);
    }
}

TEST(FormatStatistic, EmptyRowShowsZerosAndUnknownPace) {
    SummaryRow row;
    EXPECT_EQ(FormatStatistic(row, 2, false, false), u"0.00 miles");
    EXPECT_EQ(FormatStatistic(row, 4, false, false), u"0.00miles");
    EXPECT_EQ(FormatStatistic(row, 5, false, false), u"00:00");
    EXPECT_EQ(FormatStatistic(row, 6, false, false), u"Unknown/mile");
    EXPECT_EQ(FormatStatistic(row, 6, true, false), u"0mph");
    EXPECT_EQ(FormatStatistic(row, 8, false, false), u"0.0");
    // A huge average pace (a tiny timed distance) stays a clock text.
    row.averagePace = 1e20f;
    // 1193046:28:15 is 4294967295 seconds, so a pace this large is held to the largest 32-bit
    // unsigned count.
    EXPECT_EQ(FormatStatistic(row, 6, false, true), u"1193046:28:15/km");
}

TEST(FormatStatistic, KindOutsideTheTableGivesNothing) {
    EXPECT_FALSE(FormatStatistic(FilledRow(), 9, false, false));
    EXPECT_FALSE(FormatStatistic(FilledRow(), -1, true, true));
}

TEST(StatisticColumns, KindsFromSettingsAndInsertionStopsAtTheFirstUnknown) {
    MemoryProfile profile;
    SettingsStore settings(profile);
    // Without stored settings the kinds are 0 to 8 in order, and all nine are known, so nine
    // columns are inserted.
    const std::vector<int> defaults = ReadStatisticKinds(settings);
    EXPECT_EQ(defaults, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(InsertedStatisticColumns(defaults), 9);

    profile.Write(u"Statistics", u"StatCol2", u"5");
    // StatColN sets kinds[N - 1]. Kind 12 lies outside 0 to 8, so insertion stops before it after
    // three columns.
    profile.Write(u"Statistics", u"StatCol4", u"12");
    const std::vector<int> kinds = ReadStatisticKinds(settings);
    EXPECT_EQ(kinds[1], 5);
    EXPECT_EQ(kinds[3], 12);
    EXPECT_EQ(InsertedStatisticColumns(kinds), 3);

    EXPECT_EQ(StatisticTitle(5), u"Ave Time");
    // A kind outside the table has an empty title.
    EXPECT_EQ(StatisticTitle(9), u"");
    EXPECT_EQ(StatisticColumnWidth(0), 100);
    EXPECT_EQ(StatisticColumnWidth(8), 85);
}

} // namespace
} // namespace fellstride
