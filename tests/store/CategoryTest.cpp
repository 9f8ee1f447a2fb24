/*
 * Tests Category names and the CategoryTable that reads and writes a 276-byte table. As the tests
 * lay it out, the table starts with a 2-byte big-endian changed mask, then sixteen 16-byte names
 * from offset 2 and sixteen one-byte ids from offset 258. Tables are built by hand, parsed into a
 * manager, changed through adding, renaming and removing, and written back with ToTable. The
 * checks cover where each category lands, the 15-character name limit and which steps mark the
 * manager dirty.
 */
#include "store/CategoryTable.h"
#include "store/ResultCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace fellstride {
namespace {

using Table = std::vector<std::uint8_t>;

// Each name is copied without a terminator at 2 + 16 * position, and its id is position + 100;
// position 2, for example, gets its name at byte 34 and id 102 at byte 260.
Table TableWith(std::initializer_list<std::pair<int, const char*>> names) {
    Table table(276, 0);
    for (const auto& [position, name] : names) {
        std::memcpy(table.data() + 2 + 16 * position, name, std::strlen(name));
        table[258 + position] = static_cast<std::uint8_t>(position + 100);
    }
    return table;
}

Category NewCategory(int index, int id, std::u16string_view name) {
    Category category;
    category.SetIndex(index);
    category.SetId(id);
    EXPECT_EQ(category.SetName(name), kOk);
    return category;
}

TEST(CategoryTest, SetNameCutsAtFifteenCharacters) {
    Category category;
    // Fifteen characters are accepted; sixteen are refused with kErrTooLong and the earlier name
    // stays.
    EXPECT_EQ(category.SetName(u"123456789012345"), kOk);
    EXPECT_EQ(category.SetName(u"1234567890123456"), kErrTooLong);
    EXPECT_EQ(category.GetNameText(), u"123456789012345");
    // Setting an empty name leaves no name at all, so the name pointer is null.
    EXPECT_EQ(category.SetName(u""), kOk);
    EXPECT_EQ(category.GetNamePtr(), nullptr);
}

TEST(CategoryTest, GetNameZeroesTheBufferAndReportsTheLength) {
    Category category;
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    int size = 16;
    // An empty name still succeeds, writes a terminator at byte 0 and leaves size at 16.
    EXPECT_EQ(category.GetName(buffer, size), kOk) << "empty name";
    EXPECT_EQ(size, 16);
    EXPECT_EQ(buffer[0], '\0');

    ASSERT_EQ(category.SetName(u"Running"), kOk);
    size = 6;
    // "Running" does not fit 6 bytes; the call fails and sets size to 7, the name's length.
    EXPECT_EQ(category.GetName(buffer, size), kErrBufferTooSmall);
    EXPECT_EQ(size, 7);
    size = 16;
    EXPECT_EQ(category.GetName(buffer, size), kOk);
    EXPECT_STREQ(buffer, "Running");
    EXPECT_EQ(category.GetName(nullptr, size), kErrNoBuffer);
}

TEST(CategoryTableTest, ParsesNamesIdsAndChangedMask) {
    Table table = TableWith({{0, "Untitled"}, {2, "Bike"}, {15, "Swim"}});
    // The mask has bits 15 and 0 set, so the parsed manager starts dirty, positions 0 and 15 are
    // marked changed, and Bike at position 2 is not.
    table[0] = 0x80; // big-endian: bit 15
    table[1] = 0x01; // bit 0
    CategoryTable manager(table.data(), static_cast<std::uint32_t>(table.size()));

    EXPECT_EQ(manager.GetCount(), 3);
    EXPECT_TRUE(manager.IsDirty());
    ASSERT_NE(manager.GetCategory(2), nullptr);
    EXPECT_EQ(manager.GetCategory(2)->GetNameText(), u"Bike");
    EXPECT_EQ(manager.GetCategory(2)->GetId(), 102);
    EXPECT_FALSE(manager.GetCategory(2)->IsChanged());
    EXPECT_TRUE(manager.GetCategory(0)->IsChanged());
    EXPECT_TRUE(manager.GetCategory(15)->IsChanged());
    EXPECT_EQ(manager.FindById(115), manager.GetCategory(15));

    // The output is first filled with 0xEE, so any byte ToTable fails to write would show in the
    // comparison.
    Table written(276, 0xEE);
    std::uint32_t size = 276;
    ASSERT_EQ(manager.ToTable(written.data(), size), kOk);
    // What is written back must equal the input with only the mask cleared.
    table[0] = table[1] = 0;
    EXPECT_EQ(written, table) << "written back with the mask cleared";
}

TEST(CategoryTableTest, FullSixteenByteNameIsCutWhenWrittenBack) {
    Table table(276, 0);
    // Position 1 gets sixteen 'A' bytes with no terminator inside its 16 bytes.
    std::memset(table.data() + 2 + 16, 'A', 16);
    CategoryTable manager(table.data(), 276);
    ASSERT_NE(manager.GetCategory(1), nullptr);
    EXPECT_EQ(manager.GetCategory(1)->GetNameText(), u"AAAAAAAAAAAAAAA");

    Table written(276);
    std::uint32_t size = 276;
    ASSERT_EQ(manager.ToTable(written.data(), size), kOk);
    // Written back, the name keeps 15 characters and its last byte becomes 0.
    EXPECT_EQ(written[2 + 16 + 14], 'A');
    EXPECT_EQ(written[2 + 16 + 15], 0);
}

TEST(CategoryTableTest, ShortTablesAndBuffersAreRefused) {
    const Table table = TableWith({{0, "Untitled"}});
    CategoryTable manager;
    // A table one byte short is refused and leaves the manager empty.
    EXPECT_EQ(manager.FromTable(table.data(), 275), kErrCategoryTableShort);
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(manager.FromTable(nullptr, 276), kErrNoBytes);

    Table small(275);
    std::uint32_t size = 275;
    EXPECT_EQ(manager.ToTable(small.data(), size), kErrBufferTooSmall);
    // A buffer too small for ToTable is refused, and size is set to the 276 bytes needed.
    EXPECT_EQ(size, 276u);
}

TEST(CategoryTableTest, AddPlacesByTheRules) {
    CategoryTable manager;
    ASSERT_EQ(manager.Add(NewCategory(0, 0, u"Untitled")), kOk);
    ASSERT_EQ(manager.Add(NewCategory(1, 3, u"Run")), kOk);
    manager.SetDirty(false);

    // Index -1 places the category at the first free position, here 2 after 0 and 1, marks it
    // changed and makes the manager dirty.
    EXPECT_EQ(manager.Add(NewCategory(-1, 7, u"Bike")), kOk);
    ASSERT_NE(manager.GetCategory(2), nullptr);
    EXPECT_EQ(manager.GetCategory(2)->GetIndex(), 2);
    EXPECT_TRUE(manager.GetCategory(2)->IsChanged());
    EXPECT_TRUE(manager.IsDirty());

    // A second category with id 7 is refused; one with no id, or one aimed at the taken position
    // 1, gets kErrCategoryTableFull and leaves the table as it was.
    EXPECT_EQ(manager.Add(NewCategory(-1, 7, u"Again")), kErrCategoryIdTaken);
    EXPECT_EQ(manager.Add(NewCategory(-1, -1, u"No id")), kErrCategoryTableFull);
    EXPECT_EQ(manager.Add(NewCategory(1, 9, u"Taken")), kErrCategoryTableFull);
    EXPECT_EQ(manager.GetCategory(1)->GetNameText(), u"Run") << "a placed category stays";
    EXPECT_EQ(manager.GetCount(), 3);
}

TEST(CategoryTableTest, PositionZeroIsNeverHandedOut) {
    CategoryTable manager;
    for (int position = 1; position < 16; ++position) {
        ASSERT_EQ(manager.Add(NewCategory(position, position, u"c")), kOk);
    }
    // With positions 1 to 15 filled, no free index is found even though position 0 is empty.
    EXPECT_EQ(manager.FindFreeIndex(), -1);
    EXPECT_EQ(manager.Add(NewCategory(-1, 50, u"extra")), kErrCategoryTableFull);
    // Position 0 can still be filled by naming it, after which the table holds 16 and nothing more
    // fits.
    ASSERT_EQ(manager.Add(NewCategory(0, 0, u"Untitled")), kOk);
    EXPECT_EQ(manager.Add(NewCategory(0, 51, u"17th")), kErrCategoryTableFull);
}

TEST(CategoryTableTest, GetCategoryTakesThePositionAsSixteenBits) {
    CategoryTable manager;
    ASSERT_EQ(manager.Add(NewCategory(0, 0, u"Untitled")), kOk);
    // Positions outside 0 to 15 give null.
    EXPECT_EQ(manager.GetCategory(16), nullptr);
    EXPECT_EQ(manager.GetCategory(-1), nullptr);
    EXPECT_EQ(manager.GetCategory(1), nullptr);
    // 0x10000 cut to 16 bits is 0, so it finds the same category as position 0.
    EXPECT_EQ(manager.GetCategory(0x10000), manager.GetCategory(0));
}

TEST(CategoryTableTest, RenameAndRemove) {
    CategoryTable manager;
    ASSERT_EQ(manager.Add(NewCategory(3, 30, u"Old")), kOk);
    manager.SetDirty(false);

    // A name longer than 15 characters is cut to "ABCDEFGHIJKLMNO" instead of refused, unlike
    // SetName.
    EXPECT_EQ(manager.RenameAt(3, u"ABCDEFGHIJKLMNOPQRST"), kOk);
    EXPECT_EQ(manager.GetCategory(3)->GetNameText(), u"ABCDEFGHIJKLMNO");
    EXPECT_FALSE(manager.IsDirty()) << "renaming leaves the dirty flag alone";
    // An empty position gives kErrCategoryFree and one past 15 gives kErrBadPosition.
    EXPECT_EQ(manager.RenameAt(4, u"x"), kErrCategoryFree);
    EXPECT_EQ(manager.RenameAt(16, u"x"), kErrBadPosition);

    EXPECT_EQ(manager.RemoveById(31), kErrNoSuchCategory);
    // Removing by id frees position 3 and marks the manager dirty.
    EXPECT_EQ(manager.RemoveById(30), kOk);
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(manager.GetCategory(3), nullptr);
    EXPECT_TRUE(manager.IsDirty());

    ASSERT_EQ(manager.Add(NewCategory(5, 1, u"a")), kOk);
    manager.SetDirty(false);
    // RemoveAll empties the manager without marking it dirty.
    manager.RemoveAll();
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_FALSE(manager.IsDirty());
}

} // namespace
} // namespace fellstride
