/*
 * Tests RawRecord on its own, with no store or file involved. The cases cover copying data out
 * through a size in/out parameter, clearing data, and deep copies. They also cover the difference
 * between owned data and views onto outside bytes, and how the flag setters act on the attribute
 * bits.
 */
#include "store/RawRecord.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace fellstride {
namespace {

TEST(RawRecordTest, GetDataReportsSizeAndRefusesSmallBuffers) {
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    RawRecord record;
    ASSERT_EQ(record.SetData(4, bytes), kOk);

    std::array<std::uint8_t, 8> out{};
    // size carries the buffer's capacity in. On kErrBufferTooSmall it comes back as the 4 bytes
    // needed.
    std::uint32_t size = 3;
    EXPECT_EQ(record.GetData(out.data(), size), kErrBufferTooSmall);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(out[0], 0) << "nothing is copied into a buffer that is too small";

    size = 4;
    EXPECT_EQ(record.GetData(out.data(), size), kOk);
    EXPECT_EQ(std::memcmp(out.data(), bytes, 4), 0);

    // A null buffer is refused even though the size would fit.
    EXPECT_EQ(record.GetData(nullptr, size), kErrNoBuffer);
}

TEST(RawRecordTest, EmptyDataYieldsSizeZeroAndAZeroByte) {
    const std::uint8_t bytes[] = {9, 9};
    RawRecord record;
    ASSERT_EQ(record.SetData(2, bytes), kOk);
    // Setting zero bytes drops the data, leaving a null pointer rather than an empty buffer.
    ASSERT_EQ(record.SetData(0, nullptr), kOk);
    EXPECT_EQ(record.GetDataPtr(), nullptr);

    std::uint8_t out[2] = {7, 7};
    std::uint32_t size = 2;
    // Reading empty data reports size 0 and writes a single zero byte at out[0].
    EXPECT_EQ(record.GetData(out, size), kOk);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(out[0], 0);
}

TEST(RawRecordTest, CopiesDuplicateTheDataAndEveryField) {
    const std::uint8_t bytes[] = {5, 6, 7};
    RawRecord original;
    original.SetId(42);
    original.SetIndex(3);
    original.SetCategory(7);
    original.SetPrivate(true);
    original.SetModified(true);
    ASSERT_EQ(original.SetData(3, bytes), kOk);

    RawRecord copy(original);
    RawRecord assigned;
    assigned = original;
    for (const RawRecord* r : {&copy, &assigned}) {
        EXPECT_EQ(r->GetId(), 42u);
        EXPECT_EQ(r->GetIndex(), 3);
        EXPECT_EQ(r->GetCategory(), 7);
        EXPECT_TRUE(r->IsPrivate());
        EXPECT_TRUE(r->IsModified());
        ASSERT_EQ(r->GetDataSize(), 3u);
        // Each copy has its own buffer rather than the original's pointer.
        EXPECT_NE(r->GetDataPtr(), original.GetDataPtr());
        EXPECT_EQ(std::memcmp(r->GetDataPtr(), bytes, 3), 0);
    }
}

// A record read from a file refers to the store's bytes; copies and changes
// must never share or alter them.
TEST(RawRecordTest, ViewsGetBytesOfTheirOwnWhenCopiedOrSet) {
    std::uint8_t block[] = {1, 2, 3, 4};
    RawRecord view;
    // The view points into block without copying; from block + 1 it covers the bytes 2, 3, 4.
    view.SetDataView(3, block + 1);
    EXPECT_TRUE(view.IsDataView());
    EXPECT_EQ(view.GetDataPtr(), block + 1);

    const RawRecord copy(view);
    EXPECT_FALSE(copy.IsDataView());
    ASSERT_EQ(copy.GetDataSize(), 3u);
    EXPECT_EQ(std::memcmp(copy.GetDataPtr(), block + 1, 3), 0);

    // SetData from the view's own pointer copies the bytes, so the record ends up owning 2 bytes
    // and block stays unchanged.
    ASSERT_EQ(view.SetData(2, view.GetDataPtr()), kOk);
    EXPECT_FALSE(view.IsDataView());
    EXPECT_EQ(view.GetDataSize(), 2u);
    EXPECT_EQ(std::memcmp(view.GetDataPtr(), block + 1, 2), 0);
    EXPECT_NE(view.GetDataPtr(), block + 1);

    // A zero-size view is not kept as a view, and its pointer becomes null.
    view.SetDataView(0, block);
    EXPECT_EQ(view.GetDataPtr(), nullptr);
    EXPECT_FALSE(view.IsDataView());
    const std::uint8_t untouched[] = {1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(block, untouched, 4), 0);
}

TEST(RawRecordTest, FlagSettersTouchOnlyTheirOwnFlag) {
    RawRecord record;
    record.SetNew(true);
    record.SetDeleted(true);
    record.SetArchived(true);
    record.SetModified(true);
    // The four flags are the bits 1, 2, 4 and 8, so setting all of them gives 15.
    EXPECT_EQ(record.GetAttributes(), 15u);
    record.SetDeleted(false);
    EXPECT_FALSE(record.IsDeleted());
    EXPECT_TRUE(record.IsNew() && record.IsArchived() && record.IsModified());
    record.SetPrivate(true);
    record.ClearAllFlags();
    EXPECT_EQ(record.GetAttributes(), 0u);
    EXPECT_TRUE(record.IsPrivate()) << "the private flag is not an attribute";
}

} // namespace
} // namespace fellstride
