/*
 * Tests LogTable, the Log Screen's rows. Fill keeps each live store record that passes the
 * filters. Sort reorders the rows by a key built from a column and a direction. CellText,
 * CellAnsiBytes and RecordIndexOfRow then read a row. The expected orders show that equal keys
 * keep store order in both directions, text compares by bytes, and distance and weight compare
 * after unit conversion. They also show that an unknown column leaves store order.
 */
#include "StatsLog.h"

#include "model/Calories.h"
#include "model/LogTable.h"
#include "model/SortKey.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace fellstride {
namespace {

// Five entries whose values give every column a known order, with ties that
// must keep store order in both directions.
class LogTableTest : public ::testing::Test {
protected:
    // Distances are in hundredths of a mile unless km is set, and weights are in pounds unless kg
    // is set. Record 1's 1.60 km therefore sorts below record 0's 1 mile, and record 0's 70 kg
    // ties record 1's 154 lbs.
    void SetUp() override {
        log.Add({.date = {2003, 9, 5},
                 .hundredths = 100,
                 .minutes = 30,
                 .weight = 70,
                 .kg = true,
                 .activity = 2,
                 .category = 1,
                 .location = u"b",
                 .notes = u"z",
                 .userField = u"b",
                 .heartRate = 150,
                 .conditions = 1,
                 .temperatureWord = 0,
                 .equipmentSlot = 0});
        log.Add({.date = {2003, 9, 1},
                 .hundredths = 160,
                 .km = true,
                 .hours = 1,
                 .weight = 154,
                 .activity = 0,
                 .category = 0,
                 .location = u"B",
                 .notes = u"",
                 .userField = u"a",
                 .conditions = 0,
                 .temperatureWord = 1,
                 .eventSlot = 0});
        // Record 2 has no distance, time or weight, so it comes first ascending in Distance,
        // Duration and Weight. Its category 5 has no name.
        log.Add({.date = {2003, 9, 5},
                 .activity = 1,
                 .category = 5,
                 .location = u"a",
                 .notes = u"a",
                 .heartRate = 120,
                 .conditions = 0,
                 .temperatureWord = 0,
                 .equipmentSlot = 1,
                 .eventSlot = 1});
        log.Add({.date = {2002, 12, 31},
                 .hundredths = 200,
                 .km = true,
                 .minutes = 30,
                 .weight = 150,
                 .activity = 0,
                 .category = 1,
                 .location = u"b",
                 .notes = u"Z",
                 .userField = u"a",
                 .heartRate = 150,
                 .conditions = 2,
                 .temperatureWord = 2,
                 .equipmentSlot = 0});
        // Record 4 covers 1 mile in 59 seconds, the fastest pace, and 100 kg, the heaviest weight.
        log.Add({.date = {2004, 1, 1},
                 .hundredths = 100,
                 .seconds = 59,
                 .weight = 100,
                 .kg = true,
                 .activity = 3,
                 .category = 0,
                 .location = u"",
                 .notes = u"a",
                 .userField = u"c",
                 .conditions = 0,
                 .temperatureWord = 0,
                 .eventSlot = 1});
        // Neither shown nor counted.
        log.Add({.deleted = true});
        // Empty filters keep the five live entries; the deleted sixth gives no row.
        table.Fill(log.Store(), {}, &log.prefs, &log.AppInfo());
    }

    // Gives the record index of each row after the sort, so cases name store positions directly.
    std::vector<int> Order(std::uint16_t sortKey) {
        table.Sort(sortKey);
        std::vector<int> order;
        for (int row = 0; row < table.RowCount(); ++row) {
            order.push_back(table.RecordIndexOfRow(row));
        }
        return order;
    }

    test::StatsLog log;
    LogTable table;
};

TEST_F(LogTableTest, EveryColumnSortsBothWaysWithTiesInStoreOrder) {
    struct Case {
        LogColumnId column;
        std::vector<int> ascending;
        std::vector<int> descending;
    };
    // Entry is plain store order. For Date, records 0 and 2 share 5 September, so ascending gives
    // 3, 1, 0, 2, 4 and descending gives 4, 0, 2, 1, 3, with 0 still before 2. Pace descending
    // puts record 2 first, so a row without a pace sorts as the slowest. Column 16 leaves store
    // order both ways.
    const Case cases[] = {
        {LogColumnId::Entry, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},
        {LogColumnId::Date, {3, 1, 0, 2, 4}, {4, 0, 2, 1, 3}},
        {LogColumnId::Location, {4, 1, 2, 0, 3}, {0, 3, 2, 1, 4}}, // bytes: "" < "B" < "a" < "b"
        {LogColumnId::Distance, {2, 1, 0, 4, 3}, {3, 0, 4, 1, 2}}, // 1.60 km < 1 mile < 2.00 km
        {LogColumnId::Duration, {2, 4, 0, 3, 1}, {1, 0, 3, 4, 2}},
        {LogColumnId::Activity, {0, 2, 4, 1, 3}, {1, 3, 4, 2, 0}}, // Bike, Hike/Walk, Other, Run
        {LogColumnId::Notes, {1, 3, 2, 4, 0}, {0, 2, 4, 3, 1}},
        {LogColumnId::Category, {2, 0, 3, 1, 4}, {1, 4, 0, 3, 2}}, // a missing category is ""
        {LogColumnId::Conditions, {2, 4, 1, 0, 3}, {3, 0, 1, 2, 4}},
        {LogColumnId::Equipment, {1, 4, 2, 0, 3}, {0, 3, 2, 1, 4}},
        {LogColumnId::Event, {0, 3, 2, 4, 1}, {1, 2, 4, 0, 3}},
        {LogColumnId::Pace, {4, 3, 0, 1, 2}, {2, 1, 0, 3, 4}},   // no distance, no time: last
        {LogColumnId::Weight, {2, 3, 0, 1, 4}, {4, 0, 1, 3, 2}}, // 70 kg and 154 lbs tie
        {LogColumnId::HeartRate, {1, 4, 2, 0, 3}, {0, 3, 2, 1, 4}},
        {LogColumnId::UserField, {2, 1, 3, 0, 4}, {4, 0, 1, 3, 2}},
        {static_cast<LogColumnId>(16), {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        EXPECT_EQ(Order(SortKeyOf(c.column, false)), c.ascending);
        EXPECT_EQ(Order(SortKeyOf(c.column, true)), c.descending);
    }
}

TEST_F(LogTableTest, CaloriesSortByValueWithTiesInStoreOrder) {
    for (bool descending : {false, true}) {
        table.Sort(SortKeyOf(LogColumnId::Calories, descending));
        const int sign = descending ? -1 : 1;
        for (int row = 1; row < table.RowCount(); ++row) {
            // Multiplying by sign lets one non-decreasing check cover both directions.
            const int before = GetCalories(table.RowAt(row - 1).entry) * sign;
            const int after = GetCalories(table.RowAt(row).entry) * sign;
            EXPECT_LE(before, after);
            if (before == after) {
                // Equal calories must keep store order even when descending.
                EXPECT_LT(table.RecordIndexOfRow(row - 1), table.RecordIndexOfRow(row));
            }
        }
    }
}

TEST_F(LogTableTest, RowsFollowTheFiltersAndCellsTheColumnTexts) {
    EXPECT_EQ(table.RowCount(), 5);
    // Here the initial key orders rows as Date ascending: row 0 is record 3, whose Entry cell
    // reads "4" because entry numbers count from 1.
    table.Sort(kInitialSortKey);
    EXPECT_EQ(table.CellText(0, LogColumnId::Entry), u"4");
    EXPECT_EQ(table.CellText(0, LogColumnId::Date), u"12/31/2002");
    EXPECT_EQ(table.CellText(0, LogColumnId::Category), u"Hills");
    EXPECT_EQ(table.CellText(1, LogColumnId::Category), u"Untitled");
    // Row 3 is record 2, whose category 5 has no name, so the cell is empty.
    EXPECT_EQ(table.CellText(3, LogColumnId::Category), u"");
    EXPECT_EQ(table.CellText(0, LogColumnId::Notes), u"Z");

    LogTable hills;
    // Only records 0 and 3 have category 1. Before any sort, the rows keep store order.
    hills.Fill(log.Store(), {.category = 1}, &log.prefs, &log.AppInfo());
    ASSERT_EQ(hills.RowCount(), 2);
    EXPECT_EQ(hills.RecordIndexOfRow(0), 0);
    EXPECT_EQ(hills.RecordIndexOfRow(1), 3);
}

// A file may hold notes with a NUL inside their stored length; the text ends
// there for the cell, the CSV bytes and the sort alike, so "b\0zzz" ties with
// "b" and both keep store order either way.
TEST(LogTableNotes, NotesEndAtTheirFirstNul) {
    // The byte after the notes' first character is zeroed in the stored record, giving notes of
    // "b\0zzz" within the same stored length.
    test::StatsLog log;
    log.Add({.date = {2003, 9, 1}, .notes = u"b zzz"});
    log.Add({.date = {2003, 9, 2}, .notes = u"b"});
    RawRecord record = log.Record(0);
    std::vector<std::uint8_t> bytes(record.GetDataPtr(),
                                    record.GetDataPtr() + record.GetDataSize());
    bytes[kEntryFixedSize + 1] = 0;
    ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
    ASSERT_EQ(log.Store().ModifyRecord(record), 0);

    LogTable table;
    table.Fill(log.Store(), {}, &log.prefs, &log.AppInfo());
    for (const bool descending : {false, true}) {
        table.Sort(SortKeyOf(LogColumnId::Notes, descending));
        for (int row = 0; row < table.RowCount(); ++row) {
            // Both notes compare as "b", so each row stays at its own store index in either
            // direction.
            EXPECT_EQ(table.RecordIndexOfRow(row), row) << descending;
            EXPECT_EQ(table.CellText(row, LogColumnId::Notes), u"b");
            std::string_view stored;
            ASSERT_TRUE(table.CellAnsiBytes(row, LogColumnId::Notes, stored));
            // Only the bytes before the first NUL are checked, and they must read "b".
            EXPECT_EQ(stored.substr(0, stored.find('\0')), "b");
        }
    }
}

} // namespace
} // namespace fellstride
