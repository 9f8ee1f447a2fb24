#pragma once

// Reads back the texts the Log Screen shows for one field, as the command
// line's CSV writes them. Each returns false for a text it cannot read, and
// leaves the entry's field alone then.

#include <string_view>

namespace fellstride {
class LogEntry;
}

namespace fellstride::import {

// "9/5/2003", "5/9/2003" or "Sept 5, 2003": a numeric date is read day first
// when dateFormat is 1 (day/month/year), else month first.
bool ReadDateText(std::u16string_view text, int dateFormat, LogEntry& entry);
// "10.5 km", "6.21 miles" or "Unknown"; the unit becomes the entry's.
bool ReadDistanceText(std::u16string_view text, LogEntry& entry);
// "01:02:05", "45:00" or "Unknown".
bool ReadDurationText(std::u16string_view text, LogEntry& entry);
// "Clear and Warm" or "Clear and 72 °F".
bool ReadConditionsText(std::u16string_view text, LogEntry& entry);
// "70 kg", "154 lbs" or "Unknown".
bool ReadWeightText(std::u16string_view text, LogEntry& entry);
// "150 bpm" or "Unknown".
bool ReadHeartRateText(std::u16string_view text, LogEntry& entry);

} // namespace fellstride::import
