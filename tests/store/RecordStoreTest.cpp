/*
 * Exercises the record table inside a DataFileStore without touching a file. The cases cover slot
 * growth, deletion and slot reuse, lookups by position, deletion by id or index, and modification
 * by id. They also cover moving categories, the largest id, and how adding treats the caller's
 * flags. Positions count only filled slots while indexes name slots, so after a delete the two
 * differ.
 */
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

class RecordStoreTest : public ::testing::Test {
protected:
    // With an empty path, these tests never load or save and use only the in-memory table.
    DataFileStore store{u"", u"FellstrideDB"};

    // Adds count records with consecutive ids starting at first. An ASSERT here returns only from
    // this helper.
    void AddWithIds(std::uint32_t first, int count) {
        for (int i = 0; i < count; ++i) {
            RawRecord record;
            record.SetId(first + static_cast<std::uint32_t>(i));
            ASSERT_EQ(store.AddNewRecord(record), kOk);
        }
    }

    std::uint32_t IdAt(int position) {
        const RawRecord* record = store.Records().RecordAtPosition(position);
        // An empty position yields 0.
        return record != nullptr ? record->GetId() : 0;
    }
};

TEST_F(RecordStoreTest, TableGrowsInStepsOfTwoThousand) {
    EXPECT_EQ(store.Records().GetTableSize(), 0);
    AddWithIds(1, 1);
    // The first add allocates 2000 slots. The 2001st record adds another 2000 and lands in slot
    // 2000.
    EXPECT_EQ(store.Records().GetTableSize(), 2000);
    AddWithIds(2, 1999);
    EXPECT_EQ(store.Records().GetTableSize(), 2000);
    AddWithIds(2001, 1);
    EXPECT_EQ(store.Records().GetTableSize(), 4000);
    EXPECT_EQ(store.Records().GetLastAdded(), 2000);
    EXPECT_EQ(store.Records().RecordCount(), 2001);
}

TEST_F(RecordStoreTest, DeletedSlotIsSkippedByPositionAndReusedByTheNextAdd) {
    AddWithIds(1, 10);
    RawRecord victim;
    victim.SetId(4); // slot 3
    ASSERT_EQ(store.DeleteRecord(victim), kOk);
    // With slot 3 empty, position 3 finds id 5, and the ten records now fill only positions 0 to
    // 8.
    EXPECT_EQ(IdAt(3), 5u);
    EXPECT_EQ(IdAt(8), 10u);
    EXPECT_EQ(store.Records().RecordAtPosition(9), nullptr);

    RawRecord fresh;
    fresh.SetId(99);
    ASSERT_EQ(store.AddNewRecord(fresh), kOk);
    // The new record takes freed slot 3, and the caller's record is given that index. Id 10 moves
    // back to position 9.
    EXPECT_EQ(fresh.GetIndex(), 3);
    EXPECT_EQ(store.Records().GetLastAdded(), 3);
    EXPECT_EQ(IdAt(3), 99u);
    EXPECT_EQ(IdAt(9), 10u);
}

TEST_F(RecordStoreTest, ReadRecordByPositionCopiesAndAnswers4367PastTheEnd) {
    AddWithIds(7, 2);
    RawRecord out;
    EXPECT_EQ(store.Records().ReadRecordByPosition(1, out), kOk);
    EXPECT_EQ(out.GetId(), 8u);
    // The copy carries its slot as the index.
    EXPECT_EQ(out.GetIndex(), 1);
    EXPECT_EQ(store.Records().ReadRecordByPosition(2, out), kErrNoSuchRecord);
    EXPECT_EQ(store.Records().ReadRecordByPosition(-1, out), kErrNoSuchRecord);
}

TEST_F(RecordStoreTest, DeleteFindsTheSlotByIdOrByIndex) {
    AddWithIds(0, 3); // ids 0, 1, 2 in slots 0, 1, 2
    struct Case {
        const char* what;
        std::uint32_t id;
        int index;
        int expected;
    };
    // Traced against ids 0, 1, 2. The first case deletes slot 2 by index, since id 0 falls back to
    // the index. The second finds slot 2 already empty, and -1 and 5000 lie outside the table. Id
    // 1 deletes slot 1 whatever the index says, and 77 matches nothing. That leaves only id 0, in
    // slot 0.
    const Case cases[] = {
        {"id 0 falls back to the index", 0, 2, kOk},
        {"the same slot again is empty", 0, 2, kErrRecordNotFound},
        {"index -1", 0, -1, kErrRecordNotFound},
        {"index past the table", 0, 5000, kErrRecordNotFound},
        {"by id, index ignored", 1, 2, kOk},
        {"unknown id", 77, 0, kErrRecordNotFound},
    };
    for (const Case& c : cases) {
        RawRecord record;
        record.SetId(c.id);
        record.SetIndex(c.index);
        EXPECT_EQ(store.DeleteRecord(record), c.expected) << c.what;
    }
    EXPECT_EQ(store.Records().RecordCount(), 1);
    EXPECT_EQ(IdAt(0), 0u);
}

TEST_F(RecordStoreTest, ModifyReplacesByIdAndRefusesUnknownIds) {
    AddWithIds(1, 2);
    store.SetDirty(false);

    RawRecord unknown;
    unknown.SetId(55);
    EXPECT_EQ(store.ModifyRecord(unknown), kErrRecordNotFound);
    // A refused modify leaves the store clean.
    EXPECT_FALSE(store.IsDirty());

    RawRecord edited;
    edited.SetId(2);
    edited.SetCategory(4);
    edited.SetModified(true);
    const std::uint8_t bytes[] = {1, 2};
    ASSERT_EQ(edited.SetData(2, bytes), kOk);
    ASSERT_EQ(store.ModifyRecord(edited), kOk);
    EXPECT_TRUE(store.IsDirty());
    const RawRecord* stored = store.Records().RecordAtPosition(1);
    EXPECT_EQ(stored->GetCategory(), 4);
    EXPECT_TRUE(stored->IsModified());
    EXPECT_EQ(stored->GetDataSize(), 2u);
    EXPECT_EQ(stored->GetIndex(), 1) << "the stored index stays the slot";
}

TEST_F(RecordStoreTest, MoveCategoryRecords) {
    for (int category : {2, 5, 2}) {
        RawRecord record;
        record.SetCategory(category);
        ASSERT_EQ(store.AddNewRecord(record), kOk);
    }
    store.SetDirty(false);

    // Categories run from 0 to 15. A 16 on either side is refused without marking the store dirty.
    EXPECT_EQ(store.MoveCategoryRecords(16, 0), kErrCategoryOutOfRange);
    EXPECT_EQ(store.MoveCategoryRecords(0, 16), kErrCategoryOutOfRange);
    EXPECT_FALSE(store.IsDirty());

    EXPECT_EQ(store.MoveCategoryRecords(9, 0), kOk);
    EXPECT_TRUE(store.IsDirty()) << "dirty even when no record matched";

    ASSERT_EQ(store.MoveCategoryRecords(2, 0), kOk);
    const int expected[] = {0, 5, 0};
    for (int position = 0; position < 3; ++position) {
        const RawRecord* record = store.Records().RecordAtPosition(position);
        EXPECT_EQ(record->GetCategory(), expected[position]);
        // The two records moved from 2 to 0 get the modified flag; the one in category 5 stays
        // unflagged.
        EXPECT_EQ(record->IsModified(), expected[position] == 0);
    }
}

TEST_F(RecordStoreTest, MaxRecordIdIgnoresTheNoneId) {
    EXPECT_EQ(store.Records().GetMaxRecordId(), 0u);
    for (std::uint32_t id : {3u, 0xFFFFFFFFu, 0x80000000u, 12u}) {
        RawRecord record;
        record.SetId(id);
        ASSERT_EQ(store.AddNewRecord(record), kOk);
    }
    // 0xFFFFFFFF is not counted, so the largest of the remaining ids is 0x80000000. An empty table
    // answers 0.
    EXPECT_EQ(store.Records().GetMaxRecordId(), 0x80000000u);
}

TEST_F(RecordStoreTest, AddNewRecordClearsTheCallersFlags) {
    RawRecord record;
    record.SetNew(true);
    record.SetModified(true);
    ASSERT_EQ(store.AddNewRecord(record), kOk);
    // Both the caller's record and the stored copy lose their flags, and the add marks the store
    // dirty.
    EXPECT_EQ(record.GetAttributes(), 0u);
    EXPECT_EQ(store.Records().RecordAtPosition(0)->GetAttributes(), 0u);
    EXPECT_TRUE(store.IsDirty());
}

} // namespace
} // namespace fellstride
