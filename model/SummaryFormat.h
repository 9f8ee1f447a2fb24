#pragma once

// The text of one statistic of a summary row, as the Summary Screen shows it.

#include "model/SummaryRow.h"

#include "platform/core/UserText.h"

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

inline constexpr std::u16string_view kUnhandledStatisticText =
    FS_TR_U16("Statistic", "Unhandled statistic type!");
inline constexpr std::u16string_view kUnhandledStatisticCaption =
    FS_TR_U16("Statistic", "Runtime Error");

// A distance total as the Summary Screen shows it: two decimals and the unit.
std::u16string DistanceTotalText(float distance, bool km);

// A StatisticKind's text (see SummaryColumns); nothing for any other number,
// which the caller reports with kUnhandledStatisticText once per such cell.
// speed picks speed over pace for kStatAvePace; km picks the unit words.
std::optional<std::u16string> FormatStatistic(const SummaryRow& row, int kind, bool speed, bool km);

} // namespace fellstride
