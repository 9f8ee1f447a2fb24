#include "model/SortKey.h"

#include "model/LogColumn.h"

namespace fellstride {

std::uint16_t NextSortKey(std::uint16_t current, int tappedColumnId) {
    const auto id = static_cast<std::uint16_t>(tappedColumnId & kSortColumnMask);
    std::uint16_t direction = current & kSortDescending;
    if (id == (current & kSortColumnMask)) {
        direction ^= kSortDescending;
    }
    return static_cast<std::uint16_t>(direction | id);
}

int ColumnIdFromHeaderText(std::u16string_view text) {
    for (const LogColumn& column : LogColumns()) {
        if (text.starts_with(column.title)) {
            return column.id;
        }
    }
    return kUserFieldColumn;
}

} // namespace fellstride
