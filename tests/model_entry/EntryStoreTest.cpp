#include "model/AppInfoAccess.h"
#include "model/AppInfoBlock.h"
#include "model/LogEntry.h"
#include "store/CPcMgr.h"
#include "store/InfoBlockDesc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace fellstride {
namespace {

// A store in memory only: nothing here opens or saves its file.
class EntryStoreTest : public ::testing::Test {
protected:
    EntryStoreTest()
        : store(nullptr, CPDbBaseMgr::kCapCategories | CPDbBaseMgr::kCapAppInfo, u"FellstrideDB",
                u"Unused.dat", u"/nonexistent", CPcMgr::kSyncFast) {}

    void GiveProgramPart(const std::vector<std::uint8_t>& bytes) {
        InfoBlockDesc desc;
        std::memcpy(desc.name, "FellstrideDB", 12);
        ASSERT_EQ(store.SetAppInfo(desc), 0);
        ASSERT_EQ(store.SetAppInfoData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
    }

    static std::vector<std::uint8_t> FileBytes(AppInfoBlock block) {
        SwapAppInfoByteOrder(block);
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&block);
        return std::vector<std::uint8_t>(raw, raw + sizeof block);
    }

    CPcMgr store;
};

TEST_F(EntryStoreTest, AttachTurnsTheStoredPartIntoTheNativeBlock) {
    EXPECT_EQ(AttachAppInfo(store), nullptr);

    AppInfoBlock defaults = MakeDefaultAppInfo();
    defaults.AddEquipment(u"Shoes");
    GiveProgramPart(FileBytes(defaults));
    AppInfoBlock* block = AttachAppInfo(store);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(block), store.GetAppInfoDataPtr());
    EXPECT_EQ(block->activityCalorieRules[1], 32856);
    EXPECT_EQ(block->equipmentIds[0], 1);
    EXPECT_EQ(block->nextEquipmentId, 2);
    EXPECT_EQ(block->ActivityName(3), u"Other");
}

TEST_F(EntryStoreTest, AShortProgramPartIsStoredAgainAtFullSize) {
    std::vector<std::uint8_t> bytes = FileBytes(MakeDefaultAppInfo());
    bytes.resize(690); // ends after the first calorie rule
    GiveProgramPart(bytes);
    AppInfoBlock* block = AttachAppInfo(store);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(store.GetAppInfoDataSize(), kAppInfoBlockSize);
    EXPECT_EQ(block->ActivityName(2), u"Bike");
    EXPECT_EQ(block->activitySpeedFlags, 0);
    EXPECT_EQ(block->activityCalorieRules[0], 1036);
    EXPECT_EQ(block->activityCalorieRules[1], 0); // cut off in the file
    EXPECT_EQ(block->nextEventId, 0);
    EXPECT_TRUE(block->UserFieldLabel().empty());
}

TEST_F(EntryStoreTest, ReadFromRecordDecodesByPosition) {
    LogEntry written;
    written.InitNewEntry(2003, 9, 5, true);
    written.SetDistanceHundredths(1000);
    written.SetEventId(7);
    for (const char16_t* notes : {u"first", u"second"}) {
        const std::vector<std::uint8_t> bytes = written.BuildRecordBytes(notes);
        RawRecord record;
        ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), 0);
        ASSERT_EQ(store.AddRec(record), 0);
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

    EXPECT_FALSE(entry.ReadFromRecord(store, 2, &notes));
    EXPECT_FALSE(entry.ReadFromRecord(store, -1, &notes));
    EXPECT_EQ(entry.GetDay(), 5);
    EXPECT_EQ(notes, u"second");
}

} // namespace
} // namespace fellstride
