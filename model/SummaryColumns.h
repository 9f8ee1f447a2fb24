#pragma once

// The nine statistic kinds of the Summary Screen and its column positions.

#include <string_view>
#include <vector>

namespace fellstride {

class SettingsStore;

// The statistic kinds, numbered as the "StatCol" settings hold them. A setting
// may hold any number, so the functions below take an int and answer nothing
// for a number outside the kinds.
enum StatisticKind : int {
    kStatTimePeriod = 0,
    kStatCount,
    kStatDistance,
    kStatTotalDuration,
    kStatAveDistance,
    kStatAveTime,
    kStatAvePace,
    kStatCalories,
    kStatAveWeight,
};

inline constexpr int kStatisticKindCount = kStatAveWeight + 1;
inline constexpr int kStatisticPositions = 9;

// The column title of a kind, or empty for a kind outside 0-8.
std::u16string_view StatisticTitle(int kind);
// The width of a column position, whatever its kind (0 outside 0-8).
int StatisticColumnWidth(int position);

// The kinds of the nine positions from the "StatCol" settings. All nine are
// returned; a kind outside the table may be among them.
std::vector<int> ReadStatisticKinds(const SettingsStore& settings);

// The positions that get a column: in order, up to the first kind outside the
// table, which inserts no column and stops the insertion.
int InsertedStatisticColumns(const std::vector<int>& kinds);

// The positions whose kind is outside the table: each is one bad setting, to be
// reported once, however many rows the screen shows.
std::vector<int> UnhandledStatisticPositions(const std::vector<int>& kinds);

} // namespace fellstride
