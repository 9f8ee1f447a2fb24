/*
 * Converts one imported activity into a new log entry. The date, distance and duration are checked
 * against what an entry can hold before out is touched, so a refused activity leaves out as it was
 * and returns a translated reason. Only then is out rebuilt and the entry's fields set, with the
 * distance in the unit the summary preferences choose.
 */
#include "import/EntryFromActivity.h"

#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "platform/core/Utf8.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace fellstride::import {

namespace {

constexpr double kMetresPerKm = 1000.0;
constexpr double kMetresPerMile = 1609.344;
constexpr double kMaxHundredths = 65535.0;
constexpr double kMaxDurationSeconds = 255.0 * 3600 + 59 * 60 + 59;

// Fixed decimals with a point, whatever the locale.
std::u16string Fixed(double value, int decimals) {
    // to_chars writes without the locale, so the decimal point is always '.'. When the number does
    // not fit the buffer, "?" stands in its place; for example, Fixed(6.214, 2) gives "6.21".
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? FromUtf8(std::string_view(text, end - text)) : u"?";
}

} // namespace

LocalDate LocalDateOf(std::int64_t utcSeconds) {
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // The conversion uses the system's time zone. If it fails, a default-constructed date is
    // returned.
    if (::localtime_r(&time, &local) == nullptr) {
        return {};
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

UserText EntryFromActivity(const ImportedActivity& activity, const AppInfoBlock& appInfo,
                           const DisplayPrefs& prefs, ImportedEntry& out) {
    const LocalDate date = LocalDateOf(activity.startUtcSeconds);
    if (date.year < kFirstEntryYear || date.year > kLastEntryYear) {
        return FS_TR("Import", "the start date %1 lies outside the years an entry holds "
                               "(1904-2159)")
            .Arg(date.year);
    }
    const bool inKm = prefs.SummaryInKm();
    const double units = activity.distanceMetres / (inKm ? kMetresPerKm : kMetresPerMile);
    const double hundredths = std::round(units * 100.0);
    // The negated test also refuses NaN. For example, 10000 m in miles is 6.2137 units, which
    // rounds to 621 hundredths. The limit of 65535 hundredths keeps the uint16 cast below exact.
    if (!(hundredths >= 0.0 && hundredths <= kMaxHundredths)) {
        return (inKm ? FS_TR("Import", "the distance of %1 km is more than an entry holds (655.35)")
                     : FS_TR("Import",
                             "the distance of %1 miles is more than an entry holds (655.35)"))
            .Arg(Fixed(units, 2));
    }
    // Rounding happens before the range check. The limit of 921599 s is 255:59:59.
    const double seconds = std::round(activity.durationSeconds);
    if (!(seconds >= 0.0 && seconds <= kMaxDurationSeconds)) {
        return FS_TR("Import", "the duration of %1 hours is more than an entry holds (255:59:59)")
            .Arg(Fixed(activity.durationSeconds / 3600.0, 1));
    }
    // Every field of out is replaced, and the start time is kept in the last field.
    out = ImportedEntry{LogEntry(&prefs, &appInfo), {}, {}, {}, {}, {}, 0, -1,
                        activity.startUtcSeconds};
    LogEntry& entry = out.entry;
    entry.InitNewEntry(date.year, date.month, date.day, true);
    entry.SetWeight(0, false);
    entry.SetExactTemperature(kNoTemperatureValue, false);
    entry.SetDistanceInKm(inKm);
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(hundredths));
    const auto whole = static_cast<int>(seconds);
    // For example, 3726 s splits into 1 h, 62 % 60 = 2 min and 3726 % 60 = 6 s.
    entry.SetDuration(whole / 3600, whole / 60 % 60, whole % 60);
    entry.SetHeartRate(activity.averageHeartRate);
    entry.SetActivity(ChooseActivity(activity.sport, appInfo));
    entry.SetLocation(activity.name);
    return {};
}

} // namespace fellstride::import
