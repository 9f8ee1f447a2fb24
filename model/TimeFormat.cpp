/*
 * Builds the display texts of second counts and of numbers with optional hundredths, padding each
 * field of two digits or fewer with a leading zero through IntText.
 */
#include "TimeFormat.h"

#include "LogEntry.h"
#include "NumberText.h"

namespace fellstride {
namespace {

std::u16string TwoDigits(long long value) {
    return (value < 10 ? u"0" : u"") + IntText(value);
}

void AppendTwoDigits(std::u16string& text, std::uint32_t value) {
    if (value < 10) {
        text += u'0';
    }
    text += IntText(value);
}

} // namespace

// Built in place: the Log Screen and its CSV format one per row.
std::u16string FormatClock(std::uint32_t seconds) {
    const std::uint32_t hours = seconds / 3600;
    std::u16string text;
    text.reserve(sizeof "hh:mm:ss");
    // Hours appear only from 3600 seconds on and are not capped: 3725 gives 01:02:05, 59 gives
    // 00:59, and 360000 gives 100:00:00.
    if (hours > 0) {
        AppendTwoDigits(text, hours);
        text += u':';
    }
    AppendTwoDigits(text, seconds % 3600 / 60);
    text += u':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

std::u16string FormatTime(const LogEntry& entry, std::uint32_t seconds) {
    return entry.Prefs() ? FormatClock(seconds) : std::u16string();
}

std::u16string FormatWholeAndHundredths(int whole, int hundredths) {
    std::u16string text = IntText(whole);
    // Zero hundredths drop the decimals, so (3, 0) gives "3" while (1, 5) gives "1.05".
    if (hundredths != 0) {
        text += u".";
        text += TwoDigits(hundredths);
    }
    return text;
}

} // namespace fellstride
