/*
 * Steps the Log Screen's sort key on a header tap, and maps header text back to a column id.
 */
#include "model/SortKey.h"

namespace fellstride {

std::uint16_t NextSortKey(std::uint16_t current, LogColumnId tappedColumn) {
    const bool descending = (current & kSortDescending) != 0;
    // With 0x8002 as current, tapping column 2 gives 0x0002.
    if (tappedColumn == SortColumnOf(current)) {
        return SortKeyOf(tappedColumn, !descending);
    }
    return SortKeyOf(tappedColumn, descending);
}

LogColumnId ColumnIdFromHeaderText(std::u16string_view text) {
    for (const LogColumn& column : LogColumns()) {
        if (text.starts_with(column.title)) {
            return column.id;
        }
    }
    return LogColumnId::UserField;
}

} // namespace fellstride
