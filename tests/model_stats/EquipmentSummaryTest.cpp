/*
 * Checks the equipment summary: one row per item in the app info's equipment list, with entry
 * count, distance, time, first and last dates, and a retirement cell. Each test builds the summary
 * from a shared test log through Compute and formats cells through Cell. Retirement distances are
 * read through a SettingsStore, either from a MemoryProfile or from a LogItemFile kept beside the
 * log. The tests also check which saves report crossing a retirement distance, and how older
 * settings values are copied into the file beside the log.
 */
#include "StatsLog.h"

#include "model/AppInfoBlock.h"
#include "model/EquipmentSummary.h"
#include "model/LogItemFile.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fellstride {
namespace {

constexpr int kShoes = 0; // equipment slots of the shared log
constexpr int kBike = 1;

// SetUp gives the shoes two live entries: 5.00 miles taking 40 minutes and 10.00 km taking 50
// minutes. The bike gets one 30-mile hour. A deleted shoe record and a record with no equipment
// must count towards neither item.
class EquipmentSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.Add({.date = {2003, 9, 7}, .hundredths = 500, .minutes = 40, .equipmentSlot = kShoes});
        log.Add({.date = {2003, 8, 1},
                 .hundredths = 1000,
                 .km = true,
                 .minutes = 50,
                 .category = 1,
                 .equipmentSlot = kShoes});
        log.Add(
            {.date = {2003, 9, 9}, .hundredths = 9900, .deleted = true, .equipmentSlot = kShoes});
        log.Add({.date = {2002, 5, 1},
                 .hundredths = 3000,
                 .hours = 1,
                 .activity = 2,
                 .equipmentSlot = kBike});
        log.Add({.date = {2003, 1, 1}, .hundredths = 700}); // no equipment
    }

    // The last SummaryInput field is 0 in every test here.
    EquipmentSummary Compute(Filters filters = {}) {
        const SummaryInput input{&log.AppInfo(), log.prefs, filters, 0};
        return ComputeEquipmentSummary(log.Store(), input, settings);
    }

    std::u16string Cell(const EquipmentSummary& summary, std::size_t row, int column) {
        return FormatEquipmentCell(summary.rows.at(row), column, summary.inKm);
    }

    // The fixture's store reads retirement distances from profile, so settings must be declared
    // after it.
    test::StatsLog log;
    MemoryProfile profile;
    SettingsStore settings{profile};
};

TEST_F(EquipmentSummaryTest, OneRowPerItemWithTotalsAndDates) {
    struct Case {
        const char* name;
        std::uint8_t flags;
        Filters filters;
        std::size_t row;
        std::vector<std::u16string> cells;
    };
    // Worked totals: 5 miles plus 10 km is 5 + 6.21 = 11.21 miles, or 8.05 + 10 = 18.05 km, and 40
    // plus 50 minutes is 01:30:00. Filtered cases still list both items, as the size check below
    // requires, with a zero row for an item left without entries.
    const Case cases[] = {
        {"shoes in miles, km entry converted, deleted record left out",
         0,
         {},
         0,
         {u"Shoes A", u"2", u"11.21 miles", u"01:30:00", u"8/1/2003", u"9/7/2003", u""}},
        {"bike",
         0,
         {},
         1,
         {u"Bike", u"1", u"30.00 miles", u"01:00:00", u"5/1/2002", u"5/1/2002", u""}},
        {"shoes in km",
         DisplayPrefs::kSummaryInKm,
         {},
         0,
         {u"Shoes A", u"2", u"18.05 km", u"01:30:00", u"8/1/2003", u"9/7/2003", u""}},
        {"category filter keeps one shoe entry",
         0,
         {.category = 1},
         0,
         {u"Shoes A", u"1", u"6.21 miles", u"50:00", u"8/1/2003", u"8/1/2003", u""}},
        {"activity filter leaves the shoes unused",
         0,
         {.activity = 2},
         0,
         {u"Shoes A", u"0", u"0.00 miles", u"00:00", u"", u"", u""}},
        {"equipment filter",
         0,
         {.equipment = kBike},
         1,
         {u"Bike", u"1", u"30.00 miles", u"01:00:00", u"5/1/2002", u"5/1/2002", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.prefs.flags = c.flags;
        const EquipmentSummary summary = Compute(c.filters);
        ASSERT_EQ(summary.rows.size(), 2u);
        for (int column = 0; column < kEquipmentColumnCount; ++column) {
            EXPECT_EQ(Cell(summary, c.row, column), c.cells[static_cast<std::size_t>(column)])
                << column;
        }
    }
}

TEST_F(EquipmentSummaryTest, NoEquipmentListGivesNoRows) {
    test::StatsLog bare;
    // The log starts with two items. Removing index 0 twice empties the list, so the one record
    // has no item to count towards.
    bare.AppInfo().RemoveEquipment(0);
    bare.AppInfo().RemoveEquipment(0);
    bare.Add({.hundredths = 500});
    const SummaryInput input{&bare.AppInfo(), bare.prefs, {}, 0};
    EXPECT_TRUE(ComputeEquipmentSummary(bare.Store(), input, settings).rows.empty());
    EXPECT_TRUE(EquipmentDistancesKm(bare.Store(), &bare.AppInfo(), bare.prefs).empty());
}

TEST_F(EquipmentSummaryTest, RetirementIsMarkedByTheWholeLogWhateverTheFilters) {
    const std::uint16_t shoes = log.AppInfo().equipmentIds[kShoes];
    // 18 km is 11.18 miles. The shoes' whole-log total of 18.05 km reaches it, so the cell shows
    // "(past)". Under the category filter only the 10 km entry is counted, but the row is still
    // retired.
    WriteRetirementKm(settings, shoes, 18.0f); // the shoes have gone 18.05 km
    const EquipmentSummary all = Compute();
    EXPECT_EQ(Cell(all, 0, 6), u"11.18 miles (past)");
    EXPECT_TRUE(all.rows[0].retired);
    EXPECT_FALSE(all.rows[1].retired);
    EXPECT_TRUE(Compute({.category = 1}).rows[0].retired);

    WriteRetirementKm(settings, shoes, 20.0f);
    log.prefs.flags = DisplayPrefs::kSummaryInKm;
    EXPECT_EQ(Cell(Compute(), 0, 6), u"20.00 km");

    // Writing 0 clears the distance: it reads back as 0 and the cell is blank.
    WriteRetirementKm(settings, shoes, 0.0f);
    EXPECT_EQ(ReadRetirementKm(settings, shoes), 0.0f);
    EXPECT_EQ(Cell(Compute(), 0, 6), u"");
}

TEST_F(EquipmentSummaryTest, RetirementDistanceLivesInItsOwnGroupByItemId) {
    WriteRetirementKm(settings, 7, 804.672f);
    EXPECT_EQ(profile.Read(u"Equipment", u"RetireKm_7"), u"804.672");
    EXPECT_FLOAT_EQ(ReadRetirementKm(settings, 7), 804.672f);
    // A negative value, trailing units, NaN and 1e40, which is beyond float range, all read as 0,
    // the same as unset.
    const char16_t* unreadable[] = {u"", u"abc", u"-5", u"12km", u"nan", u"1e40"};
    for (const char16_t* text : unreadable) {
        profile.Write(u"Equipment", u"RetireKm_7", text);
        EXPECT_EQ(ReadRetirementKm(settings, 7), 0.0f) << std::u16string(text).size();
    }
}

TEST(EquipmentRetirementTest, CrossingIsToldOnlyByTheSaveThatReachesTheDistance) {
    struct Case {
        float before;
        float after;
        float retirement;
        bool crosses;
    };
    // A save crosses only when the item was below the distance before it and at or past it after.
    // Moving downward, already being past, or a distance of 0 never counts.
    const Case cases[] = {
        {790.0f, 810.0f, 800.0f, true},  {790.0f, 800.0f, 800.0f, true},
        {800.0f, 820.0f, 800.0f, false}, {810.0f, 790.0f, 800.0f, false},
        {700.0f, 790.0f, 800.0f, false}, {0.0f, 10.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrossesRetirement(c.before, c.after, c.retirement), c.crosses)
            << c.before << " -> " << c.after << " of " << c.retirement;
    }

    MemoryProfile profile;
    SettingsStore settings{profile};
    WriteRetirementKm(settings, 1, 100.0f);
    WriteRetirementKm(settings, 2, 100.0f);
    const EquipmentDistances before{{1, 95.0f}, {2, 120.0f}};
    const EquipmentDistances after{{1, 105.0f}, {2, 130.0f}, {3, 500.0f}};
    // Item 1 goes from 95 to 105 and crosses 100. Item 2 was already past, and item 3 has no
    // distance set.
    EXPECT_EQ(CrossedRetirements(before, after, settings), std::vector<std::uint16_t>{1});
    // A first entry with the item starts from nothing.
    EXPECT_EQ(CrossedRetirements({}, {{1, 100.0f}}, settings), std::vector<std::uint16_t>{1});
    EXPECT_TRUE(CrossedRetirements(after, after, settings).empty());
}

// The distance the file beside the log holds, read afresh.
float KmBeside(const std::string& logPath, std::uint16_t id) {
    // Opening a new LogItemFile on the path shows what was actually saved beside the log, not what
    // an open object holds.
    LogItemFile items(logPath);
    return ReadRetirementKm(SettingsStore(items), id);
}

// Each log keeps its items' values beside it: another log's item of the same
// id does not see them, they follow the log to a new name, and what older
// versions kept in the settings is copied once.
TEST(LogItemFileTest, ValuesLiveBesideTheirLogAndFollowIt) {
    // The process id keeps the folder apart from other test runs at the same time.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fellstride-items-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string first = (folder / "first.dat").string();
    const std::string second = (folder / "second.dat").string();
    const std::string renamed = (folder / "renamed.dat").string();
    {
        // The block closes the writer before the same log is opened again below.
        LogItemFile items(first);
        SettingsStore store(items);
        WriteRetirementKm(store, 7, 804.672f);
        EXPECT_FALSE(items.LastError().Failed());
    }
    LogItemFile reread(first);
    EXPECT_FLOAT_EQ(ReadRetirementKm(SettingsStore(reread), 7), 804.672f);
    LogItemFile other(second);
    EXPECT_EQ(ReadRetirementKm(SettingsStore(other), 7), 0.0f);
    // Open switches the object to the second log, whose file holds nothing for item 7.
    reread.Open(second);
    EXPECT_EQ(ReadRetirementKm(SettingsStore(reread), 7), 0.0f);

    LogItemFile moving(first);
    ASSERT_TRUE(moving.MoveTo(renamed));
    EXPECT_FLOAT_EQ(KmBeside(renamed, 7), 804.672f);

    MemoryProfile profile;
    SettingsStore settings(profile);
    AppInfoBlock appInfo = MakeDefaultAppInfo();
    const std::uint16_t shoes = appInfo.equipmentIds[appInfo.AddEquipment(u"Shoes")];
    const std::uint16_t bike = appInfo.equipmentIds[appInfo.AddEquipment(u"Bike")];
    WriteRetirementKm(settings, shoes, 500.0f);
    WriteRetirementKm(settings, bike, 9000.0f);
    // Item 999 is not in appInfo's equipment list, so it is not copied.
    WriteRetirementKm(settings, 999, 1.0f); // not this log's
    LogItemFile items(second);
    SettingsStore itemStore(items);
    WriteRetirementKm(itemStore, bike, 8000.0f); // its own wins
    // Both shoes and bike are returned in list order, even though the bike's existing 8000 in the
    // log's file is kept over the settings' 9000.
    EXPECT_EQ(CopyRetirementsFromSettings(settings, appInfo, itemStore),
              (std::vector<std::uint16_t>{shoes, bike}));
    EXPECT_FLOAT_EQ(KmBeside(second, shoes), 500.0f);
    EXPECT_FLOAT_EQ(KmBeside(second, bike), 8000.0f);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fellstride
