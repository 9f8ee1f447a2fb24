/*
 * Checks that LogEntry::ReadFromRecord decodes the record at a given position in a DataFileStore
 * kept in memory, and that a position outside the records fails and leaves both the entry and the
 * notes as they were.
 */
#include "model/LogEntry.h"
#include "store/DataFileStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace fellstride {
namespace {

// A store in memory only: nothing here opens or saves its file.
class EntryStoreTest : public ::testing::Test {
protected:
    DataFileStore store{u"/nonexistent/Unused.dat", u"FellstrideDB"};
};

TEST_F(EntryStoreTest, ReadFromRecordDecodesByPosition) {
    LogEntry written;
    written.InitNewEntry(2003, 9, 5, true);
    written.SetDistanceHundredths(1000);
    written.SetEventId(7);
    // The day moves to 6 after the first record is added, so the two records differ in day as well
    // as notes.
    for (const char16_t* notes : {u"first", u"second"}) {
        const std::vector<std::uint8_t> bytes = written.BuildRecordBytes(notes);
        RawRecord record;
        ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
        ASSERT_EQ(store.AddRecord(record), 0);
        written.SetDay(6);
    }

    LogEntry entry;
    std::u16string notes;
    ASSERT_TRUE(entry.ReadFromRecord(store, 1, &notes));
    EXPECT_EQ(notes, u"second");
    EXPECT_EQ(entry.GetDay(), 6);
    EXPECT_EQ(entry.GetDistanceHundredths(), 1000);
    EXPECT_EQ(entry.GetEventId(), 7);
    ASSERT_TRUE(entry.ReadFromRecord(store, 0, nullptr));
    EXPECT_EQ(entry.GetDay(), 5);

    // Position 2 is one past the last record and -1 lies below the first.
    EXPECT_FALSE(entry.ReadFromRecord(store, 2, &notes));
    EXPECT_FALSE(entry.ReadFromRecord(store, -1, &notes));
    EXPECT_EQ(entry.GetDay(), 5);
    EXPECT_EQ(notes, u"second");
}

} // namespace
} // namespace fellstride
