// Pace (time per distance unit) and speed of an entry.

#include "EntryFormat.h"

#include "DisplayPrefs.h"
#include "DistanceUnits.h"
#include "LogEntry.h"
#include "NumberText.h"
#include "TimeFormat.h"

namespace fellstride {
namespace {

constexpr float kSecondsPerHour = 3600.0f;
// Speed is computed only above this pace, which keeps a zero or -1 pace from being divided into
// 3600.
constexpr double kSmallestPace = 0.0001;

// An "always miles" preference wins over "always km" and over the entry's own unit.
bool ShowsInKm(const LogEntry& entry) {
    const DisplayPrefs* prefs = entry.Prefs();
    if (prefs && prefs->LogAlwaysMiles()) {
        return false;
    }
    return entry.IsDistanceInKm() || (prefs && prefs->LogAlwaysKm());
}

} // namespace

float GetPaceSeconds(const LogEntry& entry) {
    const DisplayPrefs* prefs = entry.Prefs();
    if (prefs == nullptr) {
        return -1.0f;
    }
    float distance = static_cast<float>(entry.GetDistanceHundredths()) * kHundredthsFactor;
    const auto seconds = static_cast<float>(entry.GetDurationSeconds());
    // The distance is converted only when a preference forces the unit other than the entry's own.
    if (prefs->LogAlwaysKm() && !entry.IsDistanceInKm()) {
        distance = distance * kMilesToKm;
    } else if (prefs->LogAlwaysMiles() && entry.IsDistanceInKm()) {
        distance = distance * kKmToMiles;
    }
    // The result is seconds per shown unit, divided as floats.
    return seconds / distance;
}

std::u16string FormatPace(const LogEntry& entry) {
    // This check comes before GetPaceSeconds so it never divides by a zero distance.
    if (entry.GetDistanceHundredths() == 0 || !entry.HasDuration()) {
        return u"N/A";
    }
    const float pace = GetPaceSeconds(entry);
    const bool inKm = ShowsInKm(entry);
    if (entry.ShowsSpeed()) {
        // A pace of 300 seconds gives 3600 / 300 = 12.
        const float speed =
            static_cast<double>(pace) > kSmallestPace ? kSecondsPerHour / pace : 0.0f;
        return GeneralText(static_cast<double>(speed)) + (inKm ? u"kph" : u"mph");
    }
    // Without a display snapshot the pace is -1 and the clock text empty.
    const std::uint32_t whole = pace > 0.0f ? static_cast<std::uint32_t>(pace) : 0;
    return FormatTime(entry, whole) + (inKm ? u"/km" : u"/mile");
}

} // namespace fellstride
