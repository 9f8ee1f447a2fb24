/*
 * Loads hand-built and deliberately damaged log files through the store, and checks what each load
 * keeps and which result code it gives. Each test writes its bytes to a temporary log.dat with the
 * fixture's Load, then inspects header fields, records, categories and the application-info data.
 * The cases pin down the layout the reader expects. The file starts with an 84-byte header, whose
 * offset 72 holds the announced entry count and offsets 76 and 80 the info and aux sizes. The info
 * block comes next, then entries that each have a 40-byte header followed by the record's data. A
 * truncated or out-of-range file stops the load, but the records read so far stay in the store.
 */
#include "StoreFixture.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fellstride {
namespace {

using test::Bytes;
using test::MinimalLog;

class FileReadTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so dir must stay above path, which is built from
    // it.
    test::TempDir dir;
    std::string path = dir.File("log.dat");

    // The log is overwritten before every load, so one test can load several variants in a loop.
    // The store is returned even when the load fails, with the code left in result.
    std::unique_ptr<DataFileStore> Load(const Bytes& bytes, int& result) {
        test::WriteBytes(path, bytes);
        return test::LoadStore(path, result);
    }

    // RecordCount is narrowed to unsigned so it compares with the unsigned expectations.
    static std::uint32_t Count(const DataFileStore& store) {
        return static_cast<std::uint32_t>(store.Records().RecordCount());
    }
};

TEST_F(FileReadTest, MinimalLogLoadsWhole) {
    int result = -1;
    auto store = Load(MinimalLog::Build(), result);
    ASSERT_EQ(result, kOk);
    // A freshly loaded store holds no unsaved changes.
    EXPECT_FALSE(store->IsDirty());

    const DatabaseHeader* header = store->GetDBInfo();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetName(), u"FellstrideDB");
    EXPECT_EQ(header->GetCreator(), 0x5A656C6Bu);
    EXPECT_EQ(header->GetType(), 0x44415441u);
    EXPECT_EQ(header->GetFlags(), 8);
    EXPECT_FALSE(store->HasAuxInfo());

    // Position 0 holds id 1 with the three bytes "abc" and no flags.
    ASSERT_EQ(Count(*store), 2u);
    RawRecord first;
    ASSERT_EQ(store->Records().ReadRecordByPosition(0, first), kOk);
    EXPECT_EQ(first.GetId(), 1u);
    EXPECT_EQ(first.GetIndex(), 0);
    ASSERT_EQ(first.GetDataSize(), 3u);
    EXPECT_EQ(std::memcmp(first.GetDataPtr(), "abc", 3), 0);
    EXPECT_EQ(first.GetAttributes(), 0u);
    EXPECT_FALSE(first.IsPrivate());

    // The second entry's file bits become the modified attribute and the private flag. Private is
    // not counted in GetAttributes, which is why the attributes equal AttrModified alone.
    const RawRecord* second = store->Records().RecordAtPosition(1);
    EXPECT_EQ(second->GetCategory(), 3);
    EXPECT_TRUE(second->IsModified());
    EXPECT_TRUE(second->IsPrivate());
    EXPECT_EQ(second->GetAttributes(), RawRecord::AttrModified);

    // The category table in the info block yields a single entry.
    ASSERT_NE(store->Categories(), nullptr);
    EXPECT_EQ(store->Categories()->GetCount(), 1);
    EXPECT_EQ(store->Categories()->GetCategory(0)->GetNameText(), u"Untitled");

    // After categories are extracted, the application-info data is only the 1222 program bytes.
    // The category table is not part of it.
    ASSERT_EQ(store->GetAppInfoDataSize(), 1222u);
    const Bytes part = test::ProgramPart();
    EXPECT_EQ(std::memcmp(store->GetAppInfoDataPtr(), part.data(), part.size()), 0);
}

TEST_F(FileReadTest, FileAttributeBitsMapToTheirFlags) {
    struct Case {
        std::uint16_t fileBits;
        std::uint32_t flags;
        bool isPrivate;
    };
    // Bits 0x01 to 0x08 of an entry's attribute field each map to one attribute flag, and 0x10
    // maps to the private flag. 0x1F therefore gives all four flags (15) plus private.
    const Case cases[] = {
        {0x01, RawRecord::AttrModified, false},
        {0x02, RawRecord::AttrDelete, false},
        {0x04, RawRecord::AttrArchive, false},
        {0x08, RawRecord::AttrNew, false},
        {0x10, 0, true},
        {0x1F, 15, true},
    };
    // The header announces one entry per case with both info sizes zero, so the entries follow the
    // header directly.
    Bytes file = test::HeaderBytes(std::size(cases), 0, 0);
    for (const Case& c : cases) {
        const Bytes entry = test::RecordBytes(1, c.fileBits, 0, {});
        file.insert(file.end(), entry.begin(), entry.end());
    }
    int result = -1;
    auto store = Load(file, result);
    // Without an info block every entry is still read, but the load reports kErrNoAppInfoData.
    EXPECT_EQ(result, kErrNoAppInfoData) << "no application info block";
    ASSERT_EQ(Count(*store), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RawRecord* record = store->Records().RecordAtPosition(static_cast<int>(i));
        EXPECT_EQ(record->GetAttributes(), cases[i].flags) << i;
        EXPECT_EQ(record->IsPrivate(), cases[i].isPrivate) << i;
        EXPECT_EQ(record->GetDataSize(), 0u);
    }
}

TEST_F(FileReadTest, EmptyFileIsAnEmptyDatabase) {
    int result = -1;
    auto store = Load({}, result);
    EXPECT_EQ(result, kErrNoAppInfoData)
        << "read fine, but there is no block to take categories from";
    EXPECT_EQ(Count(*store), 0u);
    ASSERT_NE(store->GetDBInfo(), nullptr);
    // An empty file loads as a default header of 84 bytes, all zero except the first, which is 84.
    Bytes expected(84, 0);
    expected[0] = 84;
    EXPECT_EQ(Bytes(store->GetDBInfo()->Bytes(), store->GetDBInfo()->Bytes() + 84), expected);
}

TEST_F(FileReadTest, HeaderShorterThan84BytesFails) {
    const Bytes whole = MinimalLog::Build();
    // Any cut before the 84th byte fails the header read and keeps no record.
    for (std::size_t size : {1u, 40u, 83u}) {
        int result = -1;
        auto store = Load(Bytes(whole.begin(), whole.begin() + size), result);
        EXPECT_EQ(result, kErrHeaderRead) << size;
        EXPECT_EQ(Count(*store), 0u);
    }
}

TEST_F(FileReadTest, TruncatedFilesKeepTheRecordsReadBeforeTheEnd) {
    struct Case {
        const char* what;
        std::size_t size;
        int expected;
        std::uint32_t kept;
    };
    // A cut exactly at the second entry keeps one record and reports the missing header. At
    // kFirstRecordAt + 40 the first header is whole but none of its 3 data bytes remain, so the
    // load reports end of file and keeps nothing. At + 41 one data byte is present, which is a
    // short read. The info block lies before the entries, so a cut inside it loses every record.
    const Case cases[] = {
        {"ends between two entries", MinimalLog::kSecondRecordAt, kErrRecordHeaderRead, 1},
        {"ends inside a record header", MinimalLog::kSecondRecordAt + 20, kErrRecordHeaderRead, 1},
        {"ends right after a record header", MinimalLog::kFirstRecordAt + 40, kErrEndOfFile, 0},
        {"ends inside a record's data", MinimalLog::kFirstRecordAt + 41, kErrShortRead, 0},
        {"ends inside the info block", MinimalLog::kBlockAt + 100, kErrAppInfoRead, 0},
    };
    const Bytes whole = MinimalLog::Build();
    for (const Case& c : cases) {
        int result = -1;
        auto store = Load(Bytes(whole.begin(), whole.begin() + c.size), result);
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(Count(*store), c.kept) << c.what;
    }
}

TEST_F(FileReadTest, MoreRecordsAnnouncedThanPresent) {
    Bytes file = MinimalLog::Build();
    // With 5 entries announced and 2 present, both are kept and the third header read fails.
    test::PokeU32(file, 72, 5);
    int result = -1;
    auto store = Load(file, result);
    EXPECT_EQ(result, kErrRecordHeaderRead);
    EXPECT_EQ(Count(*store), 2u);
}

TEST_F(FileReadTest, BytesAfterTheLastAnnouncedRecordAreNotRead) {
    Bytes file = MinimalLog::Build();
    // With 1 announced, the loader stops after the first entry and never reads the second's bytes.
    test::PokeU32(file, 72, 1);
    int result = -1;
    auto store = Load(file, result);
    EXPECT_EQ(result, kOk);
    EXPECT_EQ(Count(*store), 1u);
}

// Every size in the file is checked against what holds it before it is used;
// nothing here may crash, allocate the announced size or read out of bounds.
TEST_F(FileReadTest, SizesOutOfRangeAreRefused) {
    constexpr std::size_t kBlock = MinimalLog::kBlockAt;
    constexpr std::size_t kFirst = MinimalLog::kFirstRecordAt;
    constexpr std::size_t kSecond = MinimalLog::kSecondRecordAt;
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        int expected;
        std::uint32_t kept;
    };
    // Each case pokes one 32-bit field. An entry's size must lie within 40..65520 and its data
    // offset must be 40. The info block's size must match the header's and its data offset must be
    // 56, and its capacity and data length must fit inside it. Only the case that damages the
    // second entry keeps a record, the first.
    const Case cases[] = {
        {"entry size below 40", kFirst, 39, kErrSizeOutOfRange, 0},
        {"entry size above 65520", kFirst, 65521, kErrSizeOutOfRange, 0},
        {"entry size of 4 GB", kSecond, 0xFFFFFFFF, kErrSizeOutOfRange, 1},
        {"record data offset not 40", kFirst + 8, 41, kErrSizeOutOfRange, 0},
        {"app info larger than the file", 76, 0xFFFFFFFF, kErrAppInfoRead, 0},
        {"app info shorter than its header", 76, 55, kErrSizeOutOfRange, 0},
        {"aux info larger than the file", 80, 0xFFFFFFF0, kErrAuxInfoRead, 0},
        {"block size differs from the header's", kBlock, 1553, kErrSizeOutOfRange, 0},
        {"block data offset not 56", kBlock + 8, 60, kErrSizeOutOfRange, 0},
        {"block data offset past its end", kBlock + 8, 0x10000000, kErrSizeOutOfRange, 0},
        {"capacity past the block", kBlock + 44, 1499, kErrSizeOutOfRange, 0},
        {"data length above capacity", kBlock + 48, 1499, kErrSizeOutOfRange, 0},
    };
    for (const Case& c : cases) {
        Bytes file = MinimalLog::Build();
        test::PokeU32(file, c.offset, c.value);
        int result = -1;
        auto store = Load(file, result);
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_EQ(Count(*store), c.kept) << c.what;
        // Whatever the failure, the application-info pointer is null exactly when its size is
        // zero.
        EXPECT_EQ(store->GetAppInfoDataPtr() == nullptr, store->GetAppInfoDataSize() == 0)
            << c.what;
    }
}

TEST_F(FileReadTest, DirectoryInPlaceOfTheFileIsANewDatabase) {
    int result = -1;
    // A directory at the path is answered as a new database rather than a read error.
    auto store = test::LoadStore(dir.Path(), result);
    EXPECT_EQ(result, kErrNewDatabase);
}

} // namespace
} // namespace fellstride
