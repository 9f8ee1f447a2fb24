#include "import/CsvFieldText.h"

#include "import/IsoTime.h"
#include "model/EntryFormat.h"
#include "model/LogEntry.h"

#include <cmath>
#include <optional>
#include <vector>

namespace fellstride::import {

namespace {

constexpr std::u16string_view kUnknown = u"Unknown";
constexpr int kMaxHours = 255;
constexpr int kWordCount = 4;
constexpr int kConditionsCount = 8;

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A whole number without sign (or with one when allowed); nothing else.
std::optional<int> WholeNumber(std::u16string_view text, bool allowSign = false) {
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
    const std::size_t space = text.find(u' ');
    if (space == std::u16string_view::npos) {
        return false;
    }
    number = text.substr(0, space);
    unit = text.substr(space + 1);
    return true;
}

} // namespace

bool ReadDateText(std::u16string_view text, int dateFormat, LogEntry& entry) {
    const std::size_t first = text.find(u'/');
    const std::size_t second =
        first == std::u16string_view::npos ? first : text.find(u'/', first + 1);
    if (second == std::u16string_view::npos) {
        return ReadNamedDate(text, entry);
    }
    const auto a = WholeNumber(text.substr(0, first));
    const auto b = WholeNumber(text.substr(first + 1, second - first - 1));
    const auto year = WholeNumber(text.substr(second + 1));
    if (!a || !b || !year) {
        return false;
    }
    return dateFormat == 1 ? SetDate(*year, *b, *a, entry) : SetDate(*year, *a, *b, entry);
}

bool ReadDistanceText(std::u16string_view text, LogEntry& entry) {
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
    entry.SetDistanceInKm(unit == u"km");
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(*hundredths));
    return true;
}

bool ReadDurationText(std::u16string_view text, LogEntry& entry) {
    if (text == kUnknown) {
        entry.SetDuration(0, 0, 0);
        return true;
    }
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
    if (!hours || !minutes || !seconds || *hours > kMaxHours || *minutes > 59 || *seconds > 59) {
        return false;
    }
    entry.SetDuration(*hours, *minutes, *seconds);
    return true;
}

bool ReadConditionsText(std::u16string_view text, LogEntry& entry) {
    constexpr std::u16string_view kJoiner = u" and ";
    const std::size_t joiner = text.find(kJoiner);
    if (joiner == std::u16string_view::npos) {
        return false;
    }
    const std::u16string_view conditions = text.substr(0, joiner);
    const std::u16string_view rest = text.substr(joiner + kJoiner.size());
    int found = -1;
    for (int c = 0; c < kConditionsCount; ++c) {
        if (ConditionsText(c) == conditions) {
            found = c;
        }
    }
    if (found < 0) {
        return false;
    }
    for (int word = 0; word < kWordCount; ++word) {
        if (TemperatureWordText(word) == rest) {
            entry.SetConditions(found);
            entry.SetTemperatureWord(word);
            entry.ClearExactTemperature();
            return true;
        }
    }
    std::u16string_view number;
    std::u16string_view scale;
    if (!SplitUnit(rest, number, scale) || (scale != u"\u00B0F" && scale != u"\u00B0C")) {
        return false;
    }
    const std::optional<int> value = WholeNumber(number, true);
    if (!value) {
        return false;
    }
    entry.SetConditions(found);
    entry.SetExactTemperature(*value, scale == u"\u00B0C");
    return true;
}

bool ReadWeightText(std::u16string_view text, LogEntry& entry) {
    if (text == kUnknown) {
        entry.SetWeight(0, false);
        return true;
    }
    std::u16string_view number;
    std::u16string_view unit;
    if (!SplitUnit(text, number, unit) || (unit != u"kg" && unit != u"lbs")) {
        return false;
    }
    const std::optional<int> value = WholeNumber(number);
    if (!value) {
        return false;
    }
    entry.SetWeight(*value, unit == u"kg");
    return true;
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
    if (!value || *value < 1 || *value > 255) {
        return false;
    }
    entry.SetHeartRate(*value);
    return true;
}

} // namespace fellstride::import
