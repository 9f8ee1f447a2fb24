/*
 * Checks how the store writes a log back: unchanged bytes must round-trip, edits must keep the
 * entry layout, and failing saves must leave the file on disk as it was. Tests load MinimalLog or
 * a variant through the fixture's Load, then edit through DeleteRecord, AddNewRecord, ModifyRecord
 * or MoveCategoryRecords. They save with test::SaveStore or Save and compare the file byte by byte
 * with hand-built expectations. A clean store's Save writes nothing, so several tests call
 * SetDirty(true) where nothing else would mark the store changed.
 */
#include "StoreFixture.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fellstride {
namespace {

using test::Bytes;
using test::MinimalLog;

class FileWriteTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string path = dir.File("log.dat");

    // Unlike the reading fixture, this one expects every load to succeed. The check is non-fatal,
    // so a failed load still returns the store and the test goes on.
    std::unique_ptr<DataFileStore> Load(const Bytes& bytes) {
        test::WriteBytes(path, bytes);
        int result = -1;
        auto store = test::LoadStore(path, result);
        EXPECT_EQ(result, kOk);
        return store;
    }
};

TEST_F(FileWriteTest, ReadThenWriteGivesTheSameBytes) {
    const Bytes original = MinimalLog::Build();
    auto store = Load(original);
    ASSERT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(path), original);
    EXPECT_FALSE(store->IsDirty());
}

TEST_F(FileWriteTest, AuxiliaryBlockIsKeptInItsPlace) {
    const Bytes minimal = MinimalLog::Build();
    const Bytes aux = test::InfoBlockBytes("Aux", {1, 2, 3, 4, 5, 6, 7, 8});
    // The aux block is spliced in between the info block and the first entry, and the header's aux
    // size at offset 80 is set to its length. The save must put the block back in the same place.
    Bytes file(minimal.begin(), minimal.begin() + MinimalLog::kFirstRecordAt);
    test::PokeU32(file, 80, static_cast<std::uint32_t>(aux.size()));
    file.insert(file.end(), aux.begin(), aux.end());
    file.insert(file.end(), minimal.begin() + MinimalLog::kFirstRecordAt, minimal.end());

    auto store = Load(file);
    EXPECT_TRUE(store->HasAuxInfo());
    EXPECT_EQ(store->Records().RecordCount(), 2);
    ASSERT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(path), file);
}

// A new log built through the store's operations, as the program builds one,
// must give exactly the hand-built bytes.
TEST_F(FileWriteTest, NewLogIsWrittenInTheFileLayout) {
    DataFileStore store(FromUtf8(path), u"FellstrideDB");
    ASSERT_EQ(store.Load(), kErrNewDatabase);
    // The arguments are the name, flags 8, the same type and creator values the reading tests
    // check, then version and reserved fields.
    ASSERT_EQ(store.SetDBInfo(u"FellstrideDB", 8, 0x44415441, 0x5A656C6B, 1, 0, 0, 0, 0), kOk);
    InfoBlockDesc desc;
    std::strcpy(desc.name, "FellstrideDB");
    ASSERT_EQ(store.SetAppInfo(desc), kOk);
    const Bytes part = test::ProgramPart();
    ASSERT_EQ(store.SetAppInfoData(1222, part.data()), kOk);
    // Categories are extracted from the info data before the table is filled, which makes
    // Categories() available for Add.
    ASSERT_EQ(store.ExtractCategories(), kOk);
    Category untitled;
    untitled.SetIndex(0);
    untitled.SetId(0);
    ASSERT_EQ(untitled.SetName(u"Untitled"), kOk);
    ASSERT_EQ(store.Categories()->Add(untitled), kOk);

    RawRecord first;
    first.SetId(1);
    ASSERT_EQ(first.SetData(3, reinterpret_cast<const std::uint8_t*>("abc")), kOk);
    ASSERT_EQ(store.AddNewRecord(first), kOk);
    RawRecord second;
    second.SetId(2);
    // The second record is added before its data, category and flags are set. AddNewRecord clears
    // the caller's attribute flags, so these are applied afterwards through ModifyRecord with the
    // same id.
    ASSERT_EQ(store.AddNewRecord(second), kOk);
    const std::uint8_t data[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(second.SetData(5, data), kOk);
    second.SetCategory(3);
    second.SetModified(true);
    second.SetPrivate(true);
    ASSERT_EQ(store.ModifyRecord(second), kOk);

    ASSERT_EQ(test::SaveStore(store), kOk);
    // Built through the store's operations, the log must equal MinimalLog byte for byte.
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
}

TEST_F(FileWriteTest, OnlyFilledSlotsAreWrittenInSlotOrder) {
    auto store = Load(MinimalLog::Build());
    RawRecord first;
    first.SetId(1);
    ASSERT_EQ(store->DeleteRecord(first), kOk);
    ASSERT_EQ(test::SaveStore(*store), kOk);

    const Bytes full = MinimalLog::Build();
    Bytes expected(full.begin(), full.begin() + MinimalLog::kFirstRecordAt);
    // In the expected file the count at offset 72 drops to 1, and the second entry follows the
    // header and info block directly.
    test::PokeU32(expected, 72, 1);
    expected.insert(expected.end(), full.begin() + MinimalLog::kSecondRecordAt, full.end());
    EXPECT_EQ(test::ReadBytes(path), expected);
}

// Unchanged entries are written from the bytes that were read, changed ones
// from their own: around every kind of edit the file must keep the layout.
TEST_F(FileWriteTest, EditsAmongUnchangedRecordsKeepTheLayout) {
    const Bytes a{1, 2, 3};
    const Bytes b{4, 5, 6, 7};
    const Bytes d{8, 9};
    const Bytes changed{0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    struct Case {
        const char* what;
        // The lambdas capture nothing, so each converts to this plain function pointer. An ASSERT
        // inside one returns only from that lambda, so the save and comparison still run after a
        // failed step.
        void (*edit)(DataFileStore& store, const Bytes& changed);
        std::vector<Bytes> records;
    };
    // RecordBytes takes id, file attribute bits, category and data. In the first case the modified
    // record keeps attribute bits 0, because ModifyRecord does not flag it by itself.
    const Case cases[] = {
        {"middle record's data changed",
         [](DataFileStore& store, const Bytes& bytes) {
             RawRecord record;
             ASSERT_EQ(store.Records().ReadRecordByPosition(1, record), kOk);
             ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), kOk);
             ASSERT_EQ(store.ModifyRecord(record), kOk);
         },
         {test::RecordBytes(1, 0, 0, a), test::RecordBytes(2, 0, 2, changed),
          test::RecordBytes(3, 0, 0, d)}},
        {"categories moved",
         [](DataFileStore& store, const Bytes&) {
             // Only record 2 is in category 2. It moves to 5 and gets file bit 0x01, the modified
             // flag.
             ASSERT_EQ(store.MoveCategoryRecords(2, 5), kOk);
         },
         {test::RecordBytes(1, 0, 0, a), test::RecordBytes(2, 0x01, 5, b),
          test::RecordBytes(3, 0, 0, d)}},
        {"first record deleted, its slot reused by a new one",
         [](DataFileStore& store, const Bytes& bytes) {
             // Id 4 reuses the freed slot 0, so it is written first, ahead of 2 and 3.
             RawRecord first;
             first.SetId(1);
             ASSERT_EQ(store.DeleteRecord(first), kOk);
             RawRecord added;
             added.SetId(4);
             ASSERT_EQ(added.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), kOk);
             ASSERT_EQ(store.AddNewRecord(added), kOk);
         },
         {test::RecordBytes(4, 0, 0, changed), test::RecordBytes(2, 0, 2, b),
          test::RecordBytes(3, 0, 0, d)}},
    };
    for (const Case& one : cases) {
        Bytes data = test::UntitledTable();
        const Bytes part = test::ProgramPart();
        data.insert(data.end(), part.begin(), part.end());
        // The header announces 3 entries and a 1554-byte info block with no aux block. The block
        // holds the category table followed by the program part.
        const Bytes head = test::HeaderBytes(3, 1554, 0);
        const Bytes block = test::InfoBlockBytes("FellstrideDB", data);
        // Builds a whole file from the shared header and block plus the given entries, so the
        // loaded and expected files differ only in their entries.
        auto file = [&](const std::vector<Bytes>& records) {
            Bytes bytes = head;
            bytes.insert(bytes.end(), block.begin(), block.end());
            for (const Bytes& record : records) {
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
            return bytes;
        };
        auto store = Load(file({test::RecordBytes(1, 0, 0, a), test::RecordBytes(2, 0, 2, b),
                                test::RecordBytes(3, 0, 0, d)}));
        one.edit(*store, changed);
        ASSERT_EQ(test::SaveStore(*store), kOk) << one.what;
        EXPECT_EQ(test::ReadBytes(path), file(one.records)) << one.what;
    }
}

// Reserved fields and the unused data length are read but never kept: such an
// entry is written back as the layout has it.
TEST_F(FileWriteTest, EntryHeadersAreWrittenAsTheLayoutHasThem) {
    Bytes file = MinimalLog::Build();
    // The two poked fields, at 12 and 36 within the first entry header, must come back as the
    // built log has them.
    test::PokeU32(file, MinimalLog::kFirstRecordAt + 12, 7);
    test::PokeU32(file, MinimalLog::kFirstRecordAt + 36, 99);
    auto store = Load(file);
    // Forcing dirty makes the save rewrite the file; a clean store would leave the poked bytes on
    // disk.
    store->SetDirty(true);
    ASSERT_EQ(test::SaveStore(*store), kOk);
    EXPECT_EQ(test::ReadBytes(path), MinimalLog::Build());
}

// The attributes field holds the record's own flags: cleared, it is written as 0.
TEST_F(FileWriteTest, ClearedFlagsAreWrittenAsAZeroAttributesField) {
    auto store = Load(MinimalLog::Build());
    RawRecord second;
    ASSERT_EQ(store->Records().ReadRecordByPosition(1, second), kOk);
    second.ClearAllFlags();
    second.SetPrivate(false);
    ASSERT_EQ(store->ModifyRecord(second), kOk);
    ASSERT_EQ(test::SaveStore(*store), kOk);
    const Bytes written = test::ReadBytes(path);
    Bytes expected = MinimalLog::Build();
    // Only the byte at offset 24 of the second entry, its attributes field, changes.
    expected[MinimalLog::kSecondRecordAt + 24] = 0;
    EXPECT_EQ(written, expected);
    EXPECT_EQ(store->Records().RecordAtPosition(1)->GetAttributes(), 0u);
}

TEST_F(FileWriteTest, CleanStoreLeavesTheFileUntouched) {
    auto store = Load(MinimalLog::Build());
    // The file is replaced behind the store's back. Since nothing changed in the store, Save must
    // not touch it.
    test::WriteBytes(path, {1, 2, 3});
    EXPECT_EQ(store->Save(), kOk);
    EXPECT_EQ(test::ReadBytes(path), (Bytes{1, 2, 3}));
}

TEST_F(FileWriteTest, EmptyFileIsWrittenBackAsABareHeader) {
    test::WriteBytes(path, {});
    int result = -1;
    auto store = test::LoadStore(path, result);
    // The load result is not checked here. With no records and no info block, the rewrite is just
    // the default 84-byte header.
    store->SetDirty(true);
    ASSERT_EQ(store->Save(), kOk);
    Bytes expected(84, 0);
    expected[0] = 84;
    EXPECT_EQ(test::ReadBytes(path), expected);
}

// A store that never had a header holds no log to write: the save fails, and
// the file on disk stays as it was instead of becoming empty.
TEST_F(FileWriteTest, SaveWithoutAHeaderFailsAndKeepsTheFile) {
    test::WriteBytes(path, {1, 2, 3});
    DataFileStore store(FromUtf8(path), u"FellstrideDB");
    store.SetDirty(true);
    EXPECT_EQ(store.Save(), kErrNoHeader);
    EXPECT_EQ(test::ReadBytes(path), (Bytes{1, 2, 3}));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"log.dat"}) << "no temporary is left";
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(FileWriteTest, RecordTooLargeForAnEntryFailsAndKeepsTheFile) {
    const Bytes original = MinimalLog::Build();
    auto store = Load(original);
    RawRecord big;
    big.SetId(9);
    // 65481 data bytes plus the 40-byte entry header make 65521, one over the 65520 entry limit.
    // The save therefore fails, the old file stays intact and the store stays dirty.
    ASSERT_EQ(big.SetData(65481, nullptr), kOk);
    ASSERT_EQ(store->AddNewRecord(big), kOk);
    EXPECT_EQ(test::SaveStore(*store), kErrWriteFailed);
    EXPECT_TRUE(store->IsDirty());
    EXPECT_EQ(test::ReadBytes(path), original);

    RawRecord largest;
    largest.SetId(9);
    // 65480 + 40 = 65520 fits exactly, so replacing id 9 with this record lets the save succeed.
    ASSERT_EQ(largest.SetData(65480, nullptr), kOk);
    ASSERT_EQ(store->ModifyRecord(largest), kOk);
    EXPECT_EQ(test::SaveStore(*store), kOk);
}

} // namespace
} // namespace fellstride
