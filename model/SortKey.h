#pragma once

// The Log Screen's sort key: bits 0-14 the column id, bit 15 descending.

#include "model/LogColumn.h"

#include <cstdint>
#include <string_view>

namespace fellstride {

inline constexpr std::uint16_t kSortDescending = 0x8000;
inline constexpr std::uint16_t kSortColumnMask = 0x7FFF;

constexpr std::uint16_t SortKeyOf(LogColumnId column, bool descending) {
    return static_cast<std::uint16_t>((static_cast<int>(column) & kSortColumnMask) |
                                      (descending ? kSortDescending : 0));
}

// The column a sort key names; a number that names no column sorts nothing.
constexpr LogColumnId SortColumnOf(std::uint16_t sortKey) {
    return static_cast<LogColumnId>(sortKey & kSortColumnMask);
}

// Date, ascending: the order of every start.
inline constexpr std::uint16_t kInitialSortKey = SortKeyOf(LogColumnId::Date, false);

// A tap on the column already sorted by flips the direction; a tap on another
// column keeps the direction.
std::uint16_t NextSortKey(std::uint16_t current, LogColumnId tappedColumn);

// The first column title that the header text begins with; a header that
// matches none is the custom field's.
LogColumnId ColumnIdFromHeaderText(std::u16string_view text);

} // namespace fellstride
