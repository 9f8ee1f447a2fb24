#pragma once

// Clock texts of durations and paces, and numbers with up to two decimals.

#include <cstdint>
#include <string>

namespace fellstride {

class LogEntry;

// [hh:]mm:ss with at least two digits each; hours only when there are any.
std::u16string FormatClock(std::uint32_t seconds);
// FormatClock, or empty text when the entry has no display snapshot.
std::u16string FormatTime(const LogEntry& entry, std::uint32_t seconds);
// "whole" or "whole.hh"; trailing zeros of the hundredths stay (1.60).
std::u16string FormatWholeAndHundredths(int whole, int hundredths);

} // namespace fellstride
