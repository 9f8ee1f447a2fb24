/*
 * Tests the app info block of a DataFileStore, which holds a 276-byte category table ahead of the
 * program's own bytes. The tests show SetAppInfoData resizing the block so the program's part
 * always starts at offset 276 of the data, whether the block already existed or not.
 * ExtractCategories parses the table into a manager reached through Categories().
 * CompactCategories writes the manager back into the table only when it is dirty. The fixture
 * gives each test a block named "FellstrideDB" with no data.
 */
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace fellstride {
namespace {

class AppInfoTest : public ::testing::Test {
protected:
    DataFileStore store{u"", u"FellstrideDB"};

    void SetUp() override {
        InfoBlockDesc desc;
        std::strcpy(desc.name, "FellstrideDB");
        ASSERT_EQ(store.SetAppInfo(desc), kOk);
    }

    const InfoBlock& Block() { return *store.GetAppInfoBlock(); }
};

TEST_F(AppInfoTest, ProgramPartGrowsTheBlockBehindTheCategoryTable) {
    // A block with no data is 56 bytes, and no program part is reported.
    EXPECT_EQ(Block().GetBlockSize(), 56u);
    EXPECT_EQ(store.GetAppInfoDataPtr(), nullptr);

    const std::vector<std::uint8_t> part(1222, 0x5A);
    ASSERT_EQ(store.SetAppInfoData(1222, part.data()), kOk);
    // Worked sizes: 276 table bytes plus a 1222-byte program part give a data length of 1498, and
    // adding the 56-byte rest gives a block of 1554.
    EXPECT_EQ(Block().GetBlockSize(), 1554u);
    EXPECT_EQ(Block().HeldSize(), 1554u);
    EXPECT_EQ(Block().GetCapacity(), 1498u);
    EXPECT_EQ(Block().GetDataLength(), 1498u);
    EXPECT_EQ(Block().GetName(), u"FellstrideDB");
    // No table was set, so the 276 bytes in front of the program's part are all zero.
    EXPECT_TRUE(std::all_of(Block().Data(), Block().Data() + 276, [](auto b) { return b == 0; }));
    EXPECT_EQ(store.GetAppInfoDataSize(), 1222u);
    EXPECT_EQ(store.GetAppInfoDataPtr(), Block().Data() + 276);
    EXPECT_EQ(store.GetAppInfoDataPtr()[1221], 0x5A);
}

TEST_F(AppInfoTest, EmptyProgramPartLeavesOnlyTheTable) {
    const std::vector<std::uint8_t> part(10, 0x33);
    ASSERT_EQ(store.SetAppInfoData(10, part.data()), kOk);
    ASSERT_EQ(store.SetAppInfoData(0, nullptr), kOk);
    // Emptying the program part keeps the 276-byte table as the whole data.
    EXPECT_EQ(Block().GetDataLength(), 276u);
    EXPECT_EQ(store.GetAppInfoDataSize(), 0u);
    EXPECT_EQ(store.GetAppInfoDataPtr(), nullptr);
    EXPECT_EQ(Block().Data()[276], 0) << "the old program part is zeroed";

    // A nonzero size with no bytes is refused with kErrNoBytes.
    EXPECT_EQ(store.SetAppInfoData(5, nullptr), kErrNoBytes);
}

TEST_F(AppInfoTest, GrowingKeepsTheCategoryTable) {
    const std::vector<std::uint8_t> small(4, 1);
    ASSERT_EQ(store.SetAppInfoData(4, small.data()), kOk);
    ASSERT_EQ(store.ExtractCategories(), kOk);
    Category untitled;
    untitled.SetIndex(0);
    untitled.SetId(0);
    ASSERT_EQ(untitled.SetName(u"Untitled"), kOk);
    ASSERT_EQ(store.Categories()->Add(untitled), kOk);
    // Compacting writes "Untitled" into the table, so the larger part set next must keep it in
    // front.
    ASSERT_EQ(store.CompactCategories(), kOk);

    const std::vector<std::uint8_t> large(3000, 2);
    ASSERT_EQ(store.SetAppInfoData(3000, large.data()), kOk);
    ASSERT_EQ(store.ExtractCategories(), kOk);
    ASSERT_NE(store.Categories()->GetCategory(0), nullptr);
    EXPECT_EQ(store.Categories()->GetCategory(0)->GetNameText(), u"Untitled");
}

TEST_F(AppInfoTest, CompactCategoriesWritesOnlyADirtyTable) {
    ASSERT_EQ(store.SetAppInfoData(1222, std::vector<std::uint8_t>(1222).data()), kOk);
    ASSERT_EQ(store.ExtractCategories(), kOk);
    // The store is made clean first, so the no-op compact just below is shown to leave it clean.
    store.SetDirty(false);
    EXPECT_EQ(store.CompactCategories(), kOk);
    EXPECT_FALSE(store.IsDirty()) << "a clean table changes nothing";

    Category run;
    run.SetIndex(2);
    run.SetId(5);
    ASSERT_EQ(run.SetName(u"Run"), kOk);
    ASSERT_EQ(store.Categories()->Add(run), kOk);
    EXPECT_EQ(store.CompactCategories(), kOk);
    EXPECT_TRUE(store.IsDirty());
    // Position 2's name starts at byte 2 + 16 * 2 = 34 and its id is at 258 + 2 = 260; the 4-byte
    // compare also checks the terminator after "Run".
    EXPECT_EQ(std::memcmp(Block().Data() + 2 + 32, "Run", 4), 0);
    EXPECT_EQ(Block().Data()[258 + 2], 5);
    EXPECT_TRUE(store.Categories()->IsDirty()) << "the manager stays dirty";
}

TEST_F(AppInfoTest, ShortOrEmptyBlockGivesNoCategoryManager) {
    // A fresh block has data length 0, so no manager is made at all.
    EXPECT_EQ(store.ExtractCategories(), kErrNoAppInfoData) << "data length 0";
    EXPECT_EQ(store.Categories(), nullptr);

    InfoBlockDesc desc;
    const std::uint8_t bytes[10] = {};
    desc.data = bytes;
    desc.byteCount = 10;
    ASSERT_EQ(store.SetAppInfo(desc), kOk);
    // 10 bytes are shorter than a table, yet extraction succeeds with an empty manager instead of
    // an error.
    ASSERT_EQ(store.ExtractCategories(), kOk);
    EXPECT_EQ(store.Categories()->GetCount(), 0) << "shorter than a table: empty manager";
}

// A block made for the program's part alone still keeps room for the table in
// front of it.
TEST(AppInfoWithoutBlockTest, ProgramPartStartsBehindTheTable) {
    DataFileStore store{u"", u"Db"};
    const std::uint8_t bytes[3] = {7, 8, 9};
    ASSERT_EQ(store.SetAppInfoData(3, bytes), kOk);
    // Worked size: 56 + 276 + 3 = 335 bytes.
    EXPECT_EQ(store.GetAppInfoBlock()->GetBlockSize(), 56u + 276u + 3u);
    EXPECT_EQ(store.GetAppInfoDataSize(), 3u);
    EXPECT_EQ(store.GetAppInfoDataPtr(), store.GetAppInfoBlock()->Data() + 276);
    EXPECT_EQ(store.GetAppInfoDataPtr()[0], 7);
    EXPECT_EQ(store.ExtractCategories(), kOk);
    EXPECT_EQ(store.Categories()->GetCount(), 0) << "an empty table";
}

} // namespace
} // namespace fellstride
