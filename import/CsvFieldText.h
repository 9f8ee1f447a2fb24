#pragma once

// Reads back the texts the Log Screen shows for one field, as the command
// line's CSV writes them. Each returns false for a text it cannot read, and
// leaves the entry's field alone then.

#include "platform/core/UserText.h"

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {
class LogEntry;
}

namespace fellstride::import {

// Which number of a numeric date ("9/5/2003") is the day.
enum class DateOrder { MonthFirst, DayFirst };

// The first two numbers of a numeric date, or nothing for any other text.
struct NumericDate {
    int first = 0;
    int second = 0;
};
std::optional<NumericDate> ReadNumericDate(std::u16string_view text);

// "2003-09-05", "Sept 5, 2003", or a numeric date read in that order.
bool ReadDateText(std::u16string_view text, DateOrder order, LogEntry& entry);
// "10.5 km", "6.21 miles" or "Unknown"; the unit becomes the entry's.
bool ReadDistanceText(std::u16string_view text, LogEntry& entry);
// "01:02:05", "45:00" or "Unknown".
bool ReadDurationText(std::u16string_view text, LogEntry& entry);
// "Clear and Warm", "Clear and 72 °F", or "Clear" for a temperature
// recorded without a value (in Fahrenheit, as the text does not say).
bool ReadConditionsText(std::u16string_view text, LogEntry& entry);
// The export's own column: "72 °F", the scale alone for a temperature recorded
// without a value, or empty for none. A value outside its scale's range is
// refused with the reason; empty when it was read.
UserText ReadTemperatureText(std::u16string_view text, LogEntry& entry);
// "70 kg", "154 lbs" or "Unknown". A weight outside what an entry holds in
// its unit is refused with the reason; empty when it was read.
UserText ReadWeightText(std::u16string_view text, LogEntry& entry);
// "150 bpm" or "Unknown".
bool ReadHeartRateText(std::u16string_view text, LogEntry& entry);

} // namespace fellstride::import
