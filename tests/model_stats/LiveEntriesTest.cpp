/*
 * Tests LiveEntries, a walk over a store that yields each record that is not marked deleted and is
 * long enough to decode as an entry. Each yielded item carries its position among the records the
 * store now holds. A fixture then puts a deleted entry and a ten-byte record beside one live
 * entry. It checks that the Log Screen table, every summary mode, the equipment summary,
 * retirement distances, use counts and the import duplicate index each see only the live entry.
 */
#include "StatsLog.h"

#include "import/DuplicateIndex.h"
#include "model/EntryUse.h"
#include "model/EquipmentSummary.h"
#include "model/LiveEntries.h"
#include "model/LogTable.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "model/SummaryComputer.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

namespace fellstride {
namespace {

// Adds a record of size bytes, an entry's as far as they go.
void AddRecordOfSize(test::TestLog& log, std::size_t size) {
    // The bytes come from a real entry with 40 characters of notes. They are then cut to size, or
    // padded with zero bytes if size is longer, so a short record holds the start of a genuine
    // entry.
    std::vector<std::uint8_t> bytes = LogEntry().BuildRecordBytes(std::u16string(40, u'n'));
    bytes.resize(size);
    RawRecord record;
    ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(size), bytes.data()), kOk);
    ASSERT_EQ(log.Store().AddRecord(record), kOk);
}

std::vector<int> Positions(const LiveEntries& entries) {
    std::vector<int> positions;
    for (const LiveEntry& live : entries) {
        positions.push_back(live.position);
    }
    return positions;
}

TEST(LiveEntriesTest, YieldsEveryRecordThatIsNotDeletedAndHoldsAnEntry) {
    test::TestLog log;
    log.Add({.date = {2003, 9, 1}});                  // 0
    log.Add({.date = {2003, 9, 2}, .deleted = true}); // 1: marked deleted
    AddRecordOfSize(log, kEntryFixedSize - 1);        // 2: too short
    AddRecordOfSize(log, 0);                          // 3: no bytes at all
    AddRecordOfSize(log, 64);                         // 4: the older 64-byte layout
    AddRecordOfSize(log, kEntryFixedSize);            // 5: a bare fixed part
    log.Add({.date = {2003, 9, 7}});                  // 6

    const LiveEntries entries(log.Store());
    EXPECT_EQ(entries.RecordCount(), 7);
    // Record 1 is deleted and records 2 and 3 are shorter than the fixed part, so only four
    // positions remain. RecordCount still counts all seven records.
    EXPECT_EQ(Positions(entries), (std::vector<int>{0, 4, 5, 6}));
    LogEntry entry;
    // The fourth live item is record 6. Decode fills a LogEntry from its bytes, and Date reads the
    // same date straight from the item.
    const LiveEntry last = *std::next(entries.begin(), 3);
    last.Decode(entry);
    EXPECT_EQ(entry.GetDay(), 7);
    EXPECT_EQ(last.Date(), (LocalDate{2003, 9, 7}));

    // Positions count the records the store holds, not its slots.
    RawRecord first;
    first.SetId(log.Record(0).GetId());
    ASSERT_EQ(log.Store().DeleteRecord(first), kOk);
    // Deleting record 0 shifts every later position down by one, so 4, 5 and 6 become 3, 4 and 5.
    EXPECT_EQ(Positions(LiveEntries(log.Store())), (std::vector<int>{3, 4, 5}));
}

TEST(LiveEntriesTest, NothingToWalkWithoutRecordsOrWithoutALog) {
    test::TestLog empty;
    EXPECT_TRUE(Positions(LiveEntries(empty.Store())).empty());
    test::TestLog onlyDeleted;
    onlyDeleted.Add({.deleted = true});
    EXPECT_TRUE(Positions(LiveEntries(onlyDeleted.Store())).empty());
    // A document that never loaded a file yields no entries at all.
    const LogDocument unloaded;
    EXPECT_TRUE(Positions(LiveEntries(unloaded)).empty());
}

// A record marked deleted and one too short to be an entry sit beside one live
// entry. Every reader of the log's entries must see the live entry alone.
class EveryReaderTest : public ::testing::Test {
protected:
    // Store order is the live entry at 0, its deleted twin at 1 and a ten-byte record at 2.
    void SetUp() override {
        log.Add(kLive);
        // The twin differs only in distance, 9.00 km against 5.00 km. Any reader that let it
        // through would show a count of two or a sum above 5 km.
        EntryValues gone = kGone;
        gone.deleted = true;
        log.Add(gone);
        AddRecordOfSize(log, 10);
    }

    using EntryValues = test::EntryValues;
    // Both are slot indexes into the app info's equipmentIds and eventIds lists.
    static constexpr int kShoes = 0;
    static constexpr int kMarathon = 0;

    // 30 minutes on 2003-09-07 in "Hills", activity 2, with shoes at the
    // Marathon; the live entry and the deleted one differ in distance alone.
    static EntryValues Workout(int hundredths) {
        return {.date = {2003, 9, 7},
                .hundredths = hundredths,
                .km = true,
                .minutes = 30,
                .activity = 2,
                .category = 1,
                .equipmentSlot = kShoes,
                .eventSlot = kMarathon};
    }
    static inline const EntryValues kLive = Workout(500);
    static inline const EntryValues kGone = Workout(900);

    // Decodes the same bytes the log stores for these values, so expected sums use the values
    // exactly as the readers see them.
    LogEntry EntryOf(const EntryValues& values) {
        const std::vector<std::uint8_t> bytes = test::EntryRecordBytes(values, log.AppInfo());
        LogEntry entry;
        EXPECT_TRUE(entry.DecodeRecordBytes(bytes.data(), bytes.size(), nullptr));
        return entry;
    }

    test::StatsLog log;
};

TEST_F(EveryReaderTest, CountsTheLiveEntryOnly) {
    LogTable table;
    table.Fill(log.Store(), {}, &log.prefs, &log.AppInfo());
    EXPECT_EQ(table.RowCount(), 1) << "Log Screen";

    const SummaryInput input{&log.AppInfo(), log.prefs, {}, 0};
    const FixedClock clock{{2003, 9, 7}};
    for (const SummaryMode mode : {kSummaryOverview, kSummaryWeekly, kSummaryMonthly}) {
        // The clock's today is the entry's own date. The first row of each mode (this week, this
        // week again, this month) must therefore hold it.
        const Summary summary = ComputeSummary(log.Store(), input, mode, clock);
        ASSERT_FALSE(summary.rows.empty()) << "mode " << mode;
        EXPECT_EQ(summary.rows.front().entryCount, 1u) << "mode " << mode;
        // The expected sum is the decoded live entry in the summary's own unit. The check then
        // holds whichever unit the prefs choose.
        EXPECT_FLOAT_EQ(summary.rows.front().distanceSum,
                        SummaryDistance(EntryOf(kLive), summary.inKm))
            << "mode " << mode;
    }

    MemoryProfile profile;
    const SettingsStore settings{profile};
    const EquipmentSummary equipment = ComputeEquipmentSummary(log.Store(), input, settings);
    EXPECT_EQ(equipment.rows.at(kShoes).entryCount, 1u) << "equipment summary";
    const EquipmentDistances distances =
        EquipmentDistancesKm(log.Store(), &log.AppInfo(), log.prefs);
    // 500 hundredths of a km is 5.0 km; the deleted 9 km must not add to it.
    EXPECT_FLOAT_EQ(distances.at(log.AppInfo().equipmentIds[kShoes]), 5.0f) << "retirement";

    const EntryUse use = CountEntryUse(log.Store());
    // Use counts map each category, activity, equipment id and event id to its number of entries;
    // the single live entry gives a count of 1 under each key.
    EXPECT_EQ(use.categories, (std::map<int, int>{{1, 1}})) << "list editors";
    EXPECT_EQ(use.activities, (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(use.equipment.at(log.AppInfo().equipmentIds[kShoes]), 1);
    EXPECT_EQ(use.events.at(log.AppInfo().eventIds[kMarathon]), 1);

    import::DuplicateIndex known;
    known.AddStoreEntries(log.Store());
    // Only the live entry's values are indexed. Importing an entry equal to the deleted one is
    // therefore not flagged as a duplicate.
    EXPECT_TRUE(known.Contains(EntryOf(kLive))) << "import duplicates";
    EXPECT_FALSE(known.Contains(EntryOf(kGone))) << "import duplicates";
}

} // namespace
} // namespace fellstride
