#include "TimeFormat.h"

#include "LogEntry.h"
#include "NumberText.h"

namespace fellstride {
namespace {

std::u16string TwoDigits(long long value) {
    return (value < 10 ? u"0" : u"") + IntText(value);
}

} // namespace

std::u16string FormatClock(std::uint32_t seconds) {
    const std::uint32_t hours = seconds / 3600;
    std::u16string text;
    if (hours > 0) {
        text = TwoDigits(hours) + u":";
    }
    return text + TwoDigits(seconds % 3600 / 60) + u":" + TwoDigits(seconds % 60);
}

std::u16string FormatTime(const LogEntry& entry, std::uint32_t seconds) {
    return entry.Prefs() ? FormatClock(seconds) : std::u16string();
}

std::u16string FormatWholeAndHundredths(int whole, int hundredths) {
    std::u16string text = IntText(whole);
    if (hundredths != 0) {
        text += u".";
        text += TwoDigits(hundredths);
    }
    return text;
}

} // namespace fellstride
