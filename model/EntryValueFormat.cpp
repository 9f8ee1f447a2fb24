// Single values of an entry: date, distances in the three unit choices,
// duration and calories.

#include "EntryFormat.h"

#include "Calories.h"
#include "DisplayPrefs.h"
#include "DistanceUnits.h"
#include "LogEntry.h"
#include "NumberText.h"
#include "TimeFormat.h"
#include "platform/core/LocalDate.h"
#include "platform/core/UserText.h"

namespace fellstride {
namespace {

float StoredDistance(const LogEntry& entry) {
    // Hundredths times 0.01 in float, e.g. 1050 gives 10.5; every shown distance starts from this
    // float.
    return static_cast<float>(entry.GetDistanceHundredths()) * kHundredthsFactor;
}

// "%.2f" without trailing zeros: 10.00 gives 10, 10.50 gives 10.5.
std::u16string DistanceAsEntered(const LogEntry& entry) {
    std::u16string text = FixedTwoText(static_cast<double>(StoredDistance(entry)));
    // Only one zero is dropped, then ".0" as a whole: "10.00" becomes "10.0" and then "10",
    // "10.50" becomes "10.5", and "10.05" stays.
    if (text.ends_with(u'0')) {
        text.pop_back();
        if (text.ends_with(u".0")) {
            // erase, not resize: g++ 12 at -O2 sees a growing resize here and
            // rejects the build with a false loop warning.
            text.erase(text.size() - 2);
        }
    }
    return text;
}

// Cut, not rounded, after the second decimal: 62.137 gives 62.13.
std::u16string ConvertedDistance(const LogEntry& entry, float factor) {
    const float value = StoredDistance(entry) * factor;
    const int whole = static_cast<int>(value);
    // Subtracting the whole part times 100 leaves the fraction in hundredths, truncated by the int
    // cast: 6.2137 gives whole 6 and 621.37 - 600 = 21.
    const float hundredths = value * 100.0f - static_cast<float>(whole) * 100.0f;
    return FormatWholeAndHundredths(whole, static_cast<int>(hundredths));
}

std::u16string DistanceInMiles(const LogEntry& entry) {
    // A distance entered in miles is shown unconverted; only km entries are multiplied by
    // kKmToMiles, and DistanceInKm mirrors this.
    return entry.IsDistanceInKm() ? ConvertedDistance(entry, kKmToMiles) : DistanceAsEntered(entry);
}

std::u16string DistanceInKm(const LogEntry& entry) {
    return entry.IsDistanceInKm() ? DistanceAsEntered(entry) : ConvertedDistance(entry, kMilesToKm);
}

std::u16string CaloriesText(const LogEntry& entry) {
    const int calories = GetCalories(entry);
    // 0 calories shows as Unknown.
    return calories == 0 ? std::u16string(FS_TR_U16("EntryWords", "Unknown")) : IntText(calories);
}

std::u16string DurationText(const LogEntry& entry) {
    return entry.HasDuration() ? FormatTime(entry, entry.GetDurationSeconds())
                               : std::u16string(FS_TR_U16("EntryWords", "Unknown"));
}

std::u16string NumericDate(int first, int second, int year) {
    return IntText(first) + u"/" + IntText(second) + u"/" + IntText(year);
}

} // namespace

std::u16string FormatEntryDate(const LogEntry& entry) {
    // Without a display snapshot, format 0 (month/day/year) is used.
    return FormatDate({entry.GetYear(), entry.GetMonth(), entry.GetDay()},
                      entry.Prefs() ? entry.Prefs()->dateFormat : 0);
}

std::u16string FormatDate(const LocalDate& date, int dateFormat) {
    // 0 is month/day/year and 1 is day/month/year. 2 uses the month abbreviation, e.g. "June 5,
    // 2020". Any other format gives empty text.
    switch (dateFormat) {
    case 0:
        return NumericDate(date.month, date.day, date.year);
    case 1:
        return NumericDate(date.day, date.month, date.year);
    case 2: {
        // A damaged record may hold a month outside the table: show it numerically.
        const std::u16string_view name = MonthAbbreviation(date.month);
        if (name.empty()) {
            return NumericDate(date.month, date.day, date.year);
        }
        return std::u16string(name) + u" " + IntText(date.day) + u", " + IntText(date.year);
    }
    default:
        return {};
    }
}

std::u16string FormatEntryValue(const LogEntry& entry, int kind) {
    switch (kind) {
    case kValueDate:
        return FormatEntryDate(entry);
    case kValueDistance:
        return DistanceAsEntered(entry);
    case kValueDuration:
        return DurationText(entry);
    case kValueMiles:
        return DistanceInMiles(entry);
    case kValueKm:
        return DistanceInKm(entry);
    case kValueCalories:
        return CaloriesText(entry);
    default:
        return {};
    }
}

std::u16string FormatDistance(const LogEntry& entry) {
    // Zero distance shows Unknown even without a snapshot. With a snapshot, LogAlwaysMiles is
    // tested first, so it wins if both flags are set; with neither, the entered unit is kept.
    if (entry.GetDistanceHundredths() == 0) {
        return FS_TR_U16("EntryWords", "Unknown");
    }
    const DisplayPrefs* prefs = entry.Prefs();
    if (prefs == nullptr) {
        return {};
    }
    if (prefs->LogAlwaysMiles()) {
        return DistanceInMiles(entry) + u" miles";
    }
    if (prefs->LogAlwaysKm()) {
        return DistanceInKm(entry) + u" km";
    }
    return DistanceAsEntered(entry) + (entry.IsDistanceInKm() ? u" km" : u" miles");
}

} // namespace fellstride
