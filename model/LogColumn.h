#pragma once

// The sixteen columns the Log Screen can show. The column id is the row number.

#include <array>
#include <string_view>

namespace fellstride {

// The numbers are stored: in the column slot settings and in the sort key.
enum class LogColumnId : int {
    Entry = 0,
    Date = 1,
    Location = 2,
    Distance = 3,
    Duration = 4,
    Activity = 5,
    Notes = 6,
    Category = 7,
    Conditions = 8,
    Equipment = 9,
    Event = 10,
    Pace = 11,
    Weight = 12,
    HeartRate = 13,
    UserField = 14,
    Calories = 15,
};

struct LogColumn {
    LogColumnId id;
    std::u16string_view title;
    int width;
};

inline constexpr int kLogColumnCount = 16;
// The column slot setting of a slot that shows no column.
inline constexpr int kEmptyColumnSlot = -1;

const std::array<LogColumn, kLogColumnCount>& LogColumns();

// The row of a stored column number, or nullptr for a number outside 0-15.
const LogColumn* FindLogColumn(int id);

} // namespace fellstride
