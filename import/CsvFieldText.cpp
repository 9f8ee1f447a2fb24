/*
 * Reads back the texts the Log Screen shows for an entry and sets the matching LogEntry fields,
 * one field per reader. Every number goes through WholeNumber, so only plain digits are taken, and
 * each reader accepts only fixed shapes of text; four of them also take "Unknown" as zero. Readers
 * answer either a bool or a UserText reason that is empty on success.
 */
#include "import/CsvFieldText.h"

#include "import/IsoTime.h"
#include "model/EntryFormat.h"
#include "model/ExactTemperature.h"
#include "model/LogEntry.h"
#include "platform/core/Utf8.h"

#include <cmath>
#include <optional>
#include <vector>

namespace fellstride::import {

namespace {

constexpr std::u16string_view kUnknown = u"Unknown";
constexpr std::u16string_view kFahrenheit = u"\u00B0F";
constexpr std::u16string_view kCelsius = u"\u00B0C";
constexpr int kMaxHours = 255;
constexpr int kWordCount = 4;
constexpr int kConditionsCount = 8;

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A whole number without sign (or with one when allowed); nothing else.
std::optional<int> WholeNumber(std::u16string_view text, bool allowSign = false) {
    // At most six digits, the sign not counted, so the value stays below a million and cannot
    // overflow an int. Leading zeros are accepted, so "007" gives 7; a lone "-" fails as empty
    // text.
    bool negative = false;
    if (allowSign && !text.empty() && text.front() == u'-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

// "10", "10.5" or "10.05" as hundredths; nothing past 655.35.
std::optional<int> Hundredths(std::u16string_view text) {
    // Example: "10.5" gives 10*100 + 5*10 = 1050 and "10.05" gives 1005. A dot with no digits on
    // one side, or three fraction digits, fails, and 655.36 and above fail the 16-bit cap.
    const std::size_t dot = text.find(u'.');
    const std::optional<int> whole = WholeNumber(text.substr(0, dot));
    if (!whole) {
        return std::nullopt;
    }
    int fraction = 0;
    if (dot != std::u16string_view::npos) {
        const std::u16string_view digits = text.substr(dot + 1);
        const std::optional<int> value = WholeNumber(digits);
        if (!value || digits.size() > 2) {
            return std::nullopt;
        }
        fraction = digits.size() == 1 ? *value * 10 : *value;
    }
    const int hundredths = *whole * 100 + fraction;
    return hundredths <= 0xFFFF ? std::optional<int>(hundredths) : std::nullopt;
}

// Checks the year against the entry's range and the day against the month's length before setting
// anything, so a refused date leaves the entry as it was.
bool SetDate(int year, int month, int day, LogEntry& entry) {
    if (year < kFirstEntryYear || year > kLastEntryYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        return false;
    }
    entry.SetYear(year);
    entry.SetMonth(month);
    entry.SetDay(day);
    return true;
}

// "Sept 5, 2003".
bool ReadNamedDate(std::u16string_view text, LogEntry& entry) {
    // For "Sept 5, 2003" the space is at 4 and the comma at 6, giving the name "Sept", day "5" and
    // year "2003". The name must equal a month abbreviation exactly, and an extra space around the
    // day makes it unreadable.
    const std::size_t space = text.find(u' ');
    const std::size_t comma = text.find(u", ");
    if (space == std::u16string_view::npos || comma == std::u16string_view::npos || comma < space) {
        return false;
    }
    const std::u16string_view name = text.substr(0, space);
    for (int month = 1; month <= 12; ++month) {
        if (MonthAbbreviation(month) == name) {
            const auto day = WholeNumber(text.substr(space + 1, comma - space - 1));
            const auto year = WholeNumber(text.substr(comma + 2));
            return day && year && SetDate(*year, month, *day, entry);
        }
    }
    return false;
}

// Splits "a b" at its only space: the number and its unit word.
bool SplitUnit(std::u16string_view text, std::u16string_view& number, std::u16string_view& unit) {
    // Splits at the first space, so "10 km x" yields the unit "km x", which every caller then
    // refuses.
    const std::size_t space = text.find(u' ');
    if (space == std::u16string_view::npos) {
        return false;
    }
    number = text.substr(0, space);
    unit = text.substr(space + 1);
    return true;
}

UserText TemperatureUnreadable(std::u16string_view text) {
    return FS_TR("Import", "the temperature \"%1\" cannot be read").Arg(text);
}

UserText WeightUnreadable(std::u16string_view text) {
    return FS_TR("Import", "the Weight \"%1\" cannot be read").Arg(text);
}

} // namespace

std::optional<NumericDate> ReadNumericDate(std::u16string_view text) {
    // Exactly two slashes are needed: a third would leave the last part not a whole number. The
    // year is only checked here, so "5/13/2003" answers {5, 13}.
    const std::size_t first = text.find(u'/');
    const std::size_t second =
        first == std::u16string_view::npos ? first : text.find(u'/', first + 1);
    if (second == std::u16string_view::npos) {
        return std::nullopt;
    }
    const auto a = WholeNumber(text.substr(0, first));
    const auto b = WholeNumber(text.substr(first + 1, second - first - 1));
    if (!a || !b || !WholeNumber(text.substr(second + 1))) {
        return std::nullopt;
    }
    return NumericDate{*a, *b};
}

bool ReadDateText(std::u16string_view text, DateOrder order, LogEntry& entry) {
    if (const std::optional<NumericDate> date = ReadNumericDate(text)) {
        // ReadNumericDate proved that the part after the final slash is a whole number, so year
        // always holds a value here.
        const auto year = WholeNumber(text.substr(text.rfind(u'/') + 1));
        return order == DateOrder::DayFirst ? SetDate(*year, date->second, date->first, entry)
                                            : SetDate(*year, date->first, date->second, entry);
    }
    // Next comes the ISO form 2003-09-05, read by fixed positions; anything else is tried as a
    // named date.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const auto year = WholeNumber(text.substr(0, 4));
        const auto month = WholeNumber(text.substr(5, 2));
        const auto day = WholeNumber(text.substr(8, 2));
        return year && month && day && SetDate(*year, *month, *day, entry);
    }
    return ReadNamedDate(text, entry);
}

bool ReadDistanceText(std::u16string_view text, LogEntry& entry) {
    // "Unknown" sets the distance to 0 and leaves the unit as it was.
    if (text == kUnknown) {
        entry.SetDistanceHundredths(0);
        return true;
    }
    std::u16string_view number;
    std::u16string_view unit;
    if (!SplitUnit(text, number, unit) || (unit != u"km" && unit != u"miles")) {
        return false;
    }
    const std::optional<int> hundredths = Hundredths(number);
    if (!hundredths) {
        return false;
    }
    // The cast cannot cut the value, since Hundredths refuses anything above 0xFFFF.
    entry.SetDistanceInKm(unit == u"km");
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(*hundredths));
    return true;
}

bool ReadDurationText(std::u16string_view text, LogEntry& entry) {
    if (text == kUnknown) {
        entry.SetDuration(0, 0, 0);
        return true;
    }
    // Splits at every colon. "1:02:03" is hours, minutes and seconds, and "2:03" is minutes and
    // seconds with hours 0; one part or four are refused.
    std::vector<std::u16string_view> parts;
    std::size_t from = 0;
    for (std::size_t colon = text.find(u':'); colon != std::u16string_view::npos;
         colon = text.find(u':', from)) {
        parts.push_back(text.substr(from, colon - from));
        from = colon + 1;
    }
    parts.push_back(text.substr(from));
    if (parts.size() < 2 || parts.size() > 3) {
        return false;
    }
    const auto hours = parts.size() == 3 ? WholeNumber(parts[0]) : std::optional<int>(0);
    const auto minutes = WholeNumber(parts[parts.size() - 2]);
    const auto seconds = WholeNumber(parts.back());
    // Minutes and seconds must stay below 60 and hours within kMaxHours; single digits such as
    // "1:2:3" still pass.
    if (!hours || !minutes || !seconds || *hours > kMaxHours || *minutes > 59 || *seconds > 59) {
        return false;
    }
    entry.SetDuration(*hours, *minutes, *seconds);
    return true;
}

bool ReadConditionsText(std::u16string_view text, LogEntry& entry) {
    constexpr std::u16string_view kJoiner = u" and ";
    // Without " and " the whole text must be a conditions name. If two names were equal the last
    // index would win, as the loop does not stop at a match.
    const std::size_t joiner = text.find(kJoiner);
    const std::u16string_view conditions = text.substr(0, joiner);
    int found = -1;
    for (int c = 0; c < kConditionsCount; ++c) {
        if (ConditionsText(c) == conditions) {
            found = c;
        }
    }
    if (found < 0) {
        return false;
    }
    if (joiner == std::u16string_view::npos) {
        entry.SetConditions(found);
        // Conditions alone leave no exact temperature, so the CSV reader's temperature pass must
        // come after this.
        entry.SetExactTemperature(kNoTemperatureValue, false);
        return true;
    }
    const std::u16string_view rest = text.substr(joiner + kJoiner.size());
    for (int word = 0; word < kWordCount; ++word) {
        if (TemperatureWordText(word) == rest) {
            entry.SetConditions(found);
            entry.SetTemperatureWord(word);
            entry.ClearExactTemperature();
            return true;
        }
    }
    // The number is read into a copy, so a failure leaves the entry untouched. A bare scale sign
    // such as "°C" sets no value and is refused here.
    LogEntry read = entry;
    int value = 0;
    if (!ReadTemperatureText(rest, read).IsEmpty() || !read.GetExactTemperature(value) ||
        value == kNoTemperatureValue) {
        return false;
    }
    entry = read;
    entry.SetConditions(found);
    return true;
}

UserText ReadTemperatureText(std::u16string_view text, LogEntry& entry) {
    // Empty text clears the exact temperature; a bare scale sign keeps the scale but sets no
    // value.
    if (text.empty()) {
        entry.ClearExactTemperature();
        return {};
    }
    if (text == kFahrenheit || text == kCelsius) {
        entry.SetExactTemperature(kNoTemperatureValue, text == kCelsius);
        return {};
    }
    std::u16string_view number;
    std::u16string_view scale;
    if (!SplitUnit(text, number, scale) || (scale != kFahrenheit && scale != kCelsius)) {
        return TemperatureUnreadable(text);
    }
    // Only temperatures allow a minus sign, so "-5 °C" gives -5 in Celsius.
    const std::optional<int> value = WholeNumber(number, true);
    const bool celsius = scale == kCelsius;
    if (!value) {
        return TemperatureUnreadable(text);
    }
    // What a record holds in the scale reads back as it is; typed ranges add
    // the Celsius below it.
    if (*value >= kMinExactTemperature && *value <= kMaxExactTemperature) {
        entry.SetExactTemperature(*value, celsius);
    } else if (!SetTypedTemperature(entry, *value, celsius)) {
        // The message gives the scale's own lower bound but kMaxExactTemperature as the upper
        // bound for either scale.
        return FS_TR("Import",
                     "the temperature \"%1\" is outside what an entry holds (%2 to %3 %4)")
            .Arg(text)
            .Arg(ExactTemperatureRange(celsius).min)
            .Arg(kMaxExactTemperature)
            .Arg(scale);
    }
    return {};
}

UserText ReadWeightText(std::u16string_view text, LogEntry& entry) {
    // "Unknown" sets the weight to 0. Anything else must be a whole number with "kg" or "lbs", no
    // decimals, between kMinWeight and that unit's own maximum.
    if (text == kUnknown) {
        entry.SetWeight(0, false);
        return {};
    }
    std::u16string_view number;
    std::u16string_view unit;
    if (!SplitUnit(text, number, unit) || (unit != u"kg" && unit != u"lbs")) {
        return WeightUnreadable(text);
    }
    const std::optional<int> value = WholeNumber(number);
    if (!value) {
        return WeightUnreadable(text);
    }
    const bool inKg = unit == u"kg";
    const int max = inKg ? kMaxWeightKg : kMaxWeightLbs;
    if (*value < kMinWeight || *value > max) {
        return FS_TR("Import", "the Weight \"%1\" is outside what an entry holds (%2 to %3 %4)")
            .Arg(text)
            .Arg(kMinWeight)
            .Arg(max)
            .Arg(unit);
    }
    entry.SetWeight(*value, inKg);
    return {};
}

bool ReadHeartRateText(std::u16string_view text, LogEntry& entry) {
    if (text == kUnknown) {
        entry.SetHeartRate(0);
        return true;
    }
    if (!EndsWith(text, u" bpm")) {
        return false;
    }
    const std::optional<int> value = WholeNumber(text.substr(0, text.size() - 4));
    // 0 bpm is refused, so only "Unknown" sets the heart rate to 0; values above 255 are refused
    // too.
    if (!value || *value < 1 || *value > 255) {
        return false;
    }
    entry.SetHeartRate(*value);
    return true;
}

} // namespace fellstride::import
