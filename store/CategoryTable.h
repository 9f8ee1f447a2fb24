#pragma once

// The 16-position category table of the open log: parses and writes the
// 276-byte table at the start of the application info block and places
// categories by the table's rules. Records refer to a category by position.

#include "store/Category.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace fellstride {

// Records refer to a category by its position in the table, 0-15; position 0
// is "Untitled".
inline constexpr int kCategoryPositions = 16;

class CategoryTable {
public:
    static constexpr std::uint32_t kTableSize = 276;

    CategoryTable() = default;
    // Parses the table; a short or missing table leaves the manager empty.
    CategoryTable(const std::uint8_t* bytes, std::uint32_t length);

    [[nodiscard]] int FromTable(const std::uint8_t* bytes, std::uint32_t length);
    // 4353 with size set to 276 when the buffer is smaller than the table.
    [[nodiscard]] int ToTable(std::uint8_t* buffer, std::uint32_t& size) const;

    int GetCount() const { return m_count; }
    Category* FindById(int id);
    const Category* FindById(int id) const;
    // The position is taken as an unsigned 16-bit number; nullptr when free or
    // above 15.
    Category* GetCategory(int position);
    const Category* GetCategory(int position) const;
    // The lowest free position among 1-15, or -1: position 0 is never handed out.
    int FindFreeIndex() const;

    // AddCategory, and the table becomes dirty when that succeeded.
    [[nodiscard]] int Add(const Category& category);
    // Cuts a long name without saying so; -2003 for a free position.
    [[nodiscard]] int RenameAt(int position, std::u16string_view text);
    [[nodiscard]] int RemoveById(int id);
    void RemoveAll();
    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

    // The placing rules: -2000 for a full table, no free position or no id,
    // -2002 for an id already present.
    [[nodiscard]] int AddCategory(const Category& category);

private:
    std::array<std::unique_ptr<Category>, kCategoryPositions> m_table;
    int m_count = 0;
    bool m_dirty = false;
};

} // namespace fellstride
