/*
 * Maps the Summary Screen's statistic kinds to column titles and its positions to widths, reads
 * each position's kind from the settings, and works out which positions insert a column and which
 * hold a kind outside the table. The range check in StatisticTitle decides both of those last two
 * answers.
 */
#include "model/SummaryColumns.h"

#include "model/SettingsStore.h"
#include "platform/core/UserText.h"

#include <array>

namespace fellstride {

namespace {

constexpr std::array<std::u16string_view, kStatisticKindCount> kTitles{
    FS_TR_U16("Statistic", "Time Period"),  FS_TR_U16("Statistic", "Count"),
    FS_TR_U16("Statistic", "Distance"),     FS_TR_U16("Statistic", "Total Duration"),
    FS_TR_U16("Statistic", "Ave Distance"), FS_TR_U16("Statistic", "Ave Time"),
    FS_TR_U16("Statistic", "Ave Pace"),     FS_TR_U16("Statistic", "Calories"),
    FS_TR_U16("Statistic", "Ave Weight")};

// Indexed by position, not by kind, so a column keeps its width whatever statistic the settings
// put there.
constexpr std::array<int, kStatisticPositions> kWidths{100, 50, 75, 75, 85, 75, 75, 75, 85};

} // namespace

std::u16string_view StatisticTitle(int kind) {
    if (kind < 0 || kind >= kStatisticKindCount) {
        return {};
    }
    return kTitles[static_cast<std::size_t>(kind)];
}

int StatisticColumnWidth(int position) {
    if (position < 0 || position >= kStatisticPositions) {
        return 0;
    }
    return kWidths[static_cast<std::size_t>(position)];
}

std::vector<int> ReadStatisticKinds(const SettingsStore& settings) {
    std::vector<int> kinds;
    // Setting indexes run from 1 to 9, and each lands at index n - 1 of the result, which is its
    // position.
    for (int n = 1; n <= kStatisticPositions; ++n) {
        kinds.push_back(settings.Read(setting::StatisticColumn, n));
    }
    return kinds;
}

// Counts only the leading run of valid kinds. For kinds 0, 1, 12, 3 it answers 2, even though
// position 3 holds a valid kind.
int InsertedStatisticColumns(const std::vector<int>& kinds) {
    int count = 0;
    while (count < static_cast<int>(kinds.size()) && count < kStatisticPositions &&
           !StatisticTitle(kinds[static_cast<std::size_t>(count)]).empty()) {
        ++count;
    }
    return count;
}

// Checks every position, not just the leading run. The same kinds 0, 1, 12, 3 give position 2, and
// a bad kind after the first bad one is still listed.
std::vector<int> UnhandledStatisticPositions(const std::vector<int>& kinds) {
    std::vector<int> positions;
    for (std::size_t position = 0; position < kinds.size(); ++position) {
        if (StatisticTitle(kinds[position]).empty()) {
            positions.push_back(static_cast<int>(position));
        }
    }
    return positions;
}

} // namespace fellstride
