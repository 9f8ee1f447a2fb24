#pragma once

// The Log Screen's sort key: bits 0-14 the column id, bit 15 descending.

#include <cstdint>
#include <string_view>

namespace fellstride {

inline constexpr std::uint16_t kSortDescending = 0x8000;
inline constexpr std::uint16_t kSortColumnMask = 0x7FFF;
// Date, ascending: the order of every start.
inline constexpr std::uint16_t kInitialSortKey = 1;

// A tap on the column already sorted by flips the direction; a tap on another
// column keeps the direction.
std::uint16_t NextSortKey(std::uint16_t current, int tappedColumnId);

// The first column title that the header text begins with; a header that
// matches none is the custom field's, 14.
int ColumnIdFromHeaderText(std::u16string_view text);

} // namespace fellstride
