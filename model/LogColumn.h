#pragma once

// The sixteen columns the Log Screen can show. The column id is the row number.

#include <array>
#include <string_view>

namespace fellstride {

struct LogColumn {
    int id;
    std::u16string_view title;
    int width;
};

inline constexpr int kLogColumnCount = 16;
inline constexpr int kUserFieldColumn = 14;

const std::array<LogColumn, kLogColumnCount>& LogColumns();

// The row of a column id, or nullptr for an id outside 0-15.
const LogColumn* FindLogColumn(int id);

} // namespace fellstride
