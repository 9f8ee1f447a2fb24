/*
 * Turns stored setting values into typed values and back, with one DecodeSetting and one
 * EncodeSetting overload for each row kind. Decoding takes the text from StoredText and parses it
 * with ParseSettingNumber or ReadWholeDecimalNumber. It then checks the result against the row's
 * range, and otherwise returns the caller's fallback. Sizes and byte blocks pass through only when
 * stored as that type, and number maps travel as a list of "key:value" items that ListItems and
 * NumberPair read back.
 */
#include "model/SettingRow.h"

#include "model/NumberText.h"

#include <charconv>
#include <cmath>

namespace fellstride {

namespace {

// The six blanks that C's isspace accepts in the C locale; any other character, including other
// Unicode spaces, ends the skip.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::optional<long> StoredNumber(const std::optional<StoredValue>& stored) {
    // Nothing stored, or a value StoredText gives no text for, yields nothing, so callers fall
    // back; any text at all yields a number, 0 when it has no digits.
    const std::optional<std::u16string> text = StoredText(stored);
    if (!text) {
        return std::nullopt;
    }
    return ParseSettingNumber(*text);
}

std::u16string RealText(double value, int decimals) {
    // Fixed notation of a large double can run to hundreds of digits plus the decimals; if it
    // still does not fit, to_chars fails and the text is empty.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::u16string(buffer, end) : std::u16string();
}

std::u16string ShortestText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::u16string(buffer, end) : std::u16string();
}

// "12:345" as its two numbers; nothing for any other text.
std::optional<std::pair<int, int>> NumberPair(std::u16string_view item) {
    const std::size_t colon = item.find(u':');
    if (colon == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::optional<long long> key = ReadWholeInteger(item.substr(0, colon));
    const std::optional<long long> value = ReadWholeInteger(item.substr(colon + 1));
    // Keys may be any int, but values must be 1 or more: "7:0", "7:-3" and "x:5" are all dropped.
    if (!key || !value || *key < INT_MIN || *key > INT_MAX || *value < 1 || *value > INT_MAX) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(*key), static_cast<int>(*value)};
}

// The items of a list; a text (a list of one, or one read without Qt) split at
// its commas.
StoredList ListItems(const StoredValue& stored) {
    if (const auto* list = std::get_if<StoredList>(&stored)) {
        return *list;
    }
    StoredList items;
    if (const auto* text = std::get_if<std::u16string>(&stored)) {
        std::size_t start = 0;
        for (;;) {
            // With no further comma, comma is npos and substr takes the rest, so "a,,b" gives
            // three items including an empty one, and an empty text gives one empty item.
            const std::size_t comma = text->find(u',', start);
            items.push_back(text->substr(start, comma - start));
            if (comma == std::u16string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    return items;
}

} // namespace

std::u16string FillKey(std::u16string_view pattern, std::u16string_view parameter) {
    std::u16string key(pattern);
    // Only the first "{}" is replaced, and a pattern without one comes back unchanged: "Col_{}"
    // with "3" gives "Col_3".
    if (const std::size_t at = key.find(u"{}"); at != std::u16string::npos) {
        key.replace(at, 2, parameter);
    }
    return key;
}

long ParseSettingNumber(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate towards the sign so that LONG_MIN itself is reachable.
    long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const long digit = text[i] - u'0';
        if (negative) {
            // Each test runs before the multiply, so once one more digit would pass the limit, the
            // limit is returned and the remaining digits are ignored: a long run of 9s reads as
            // LONG_MAX.
            if (value < (LONG_MIN + digit) / 10) {
                return LONG_MIN;
            }
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10) {
                return LONG_MAX;
            }
            value = value * 10 + digit;
        }
    }
    // Parsing stops at the first non-digit: "  -12px" gives -12, while "+" or "abc" gives 0.
    return value;
}

bool DecodeSetting(const FlagRow&, const std::optional<StoredValue>& stored, bool fallback) {
    const std::optional<long> number = StoredNumber(stored);
    // Any nonzero number is on, so "2" and "-1" are on, while "yes" parses as 0 and is off.
    return number ? *number != 0 : fallback;
}

int DecodeChoice(int count, int others, const std::optional<StoredValue>& stored, int fallback) {
    const std::optional<long> number = StoredNumber(stored);
    if (!number) {
        return fallback;
    }
    if (*number >= 0 && *number < count) {
        return static_cast<int>(*number);
    }
    if (others == kWrapsAround) {
        // Adding count back moves negatives into range: with count 7, -1 gives 6 and 9 gives 2.
        return static_cast<int>((*number % count + count) % count);
    }
    // Every other out-of-range number becomes the single choice others: 5 with count 3 and others
    // 0 gives 0.
    return others;
}

int DecodeSetting(const NumberRow& row, const std::optional<StoredValue>& stored, int fallback) {
    const std::optional<long> number = StoredNumber(stored);
    // Out of range returns the caller's fallback, not a clamped value.
    if (!number || *number < row.min || *number > row.max) {
        return fallback;
    }
    return static_cast<int>(*number);
}

double DecodeSetting(const RealRow& row, const std::optional<StoredValue>& stored,
                     double fallback) {
    const std::optional<std::u16string> text = StoredText(stored);
    const std::optional<double> number = text ? ReadWholeDecimalNumber(*text) : std::nullopt;
    // isfinite comes first because NaN compares false against both min and max and would otherwise
    // pass the range test.
    if (!number || !std::isfinite(*number) || *number < row.min || *number > row.max) {
        return fallback;
    }
    return *number;
}

std::u16string DecodeSetting(const TextRow& row, const std::optional<StoredValue>& stored,
                             const std::u16string& fallback) {
    std::u16string text = StoredText(stored).value_or(fallback);
    // The cut applies to the fallback too.
    if (text.size() > row.maxLength) {
        text.resize(row.maxLength);
    }
    return text;
}

StoredSize DecodeSetting(const SizeRow&, const std::optional<StoredValue>& stored,
                         const StoredSize& fallback) {
    const auto* size = stored ? std::get_if<StoredSize>(&*stored) : nullptr;
    return size != nullptr ? *size : fallback;
}

StoredBytes DecodeSetting(const BytesRow&, const std::optional<StoredValue>& stored,
                          const StoredBytes& fallback) {
    const auto* bytes = stored ? std::get_if<StoredBytes>(&*stored) : nullptr;
    return bytes != nullptr ? *bytes : fallback;
}

std::map<int, int> DecodeSetting(const NumberMapRow&, const std::optional<StoredValue>& stored,
                                 const std::map<int, int>& fallback) {
    if (!stored) {
        return fallback;
    }
    // Once anything is stored, the fallback is no longer used: a list whose items all fail
    // NumberPair decodes as an empty map, and a repeated key keeps its last value.
    std::map<int, int> numbers;
    for (const std::u16string& item : ListItems(*stored)) {
        if (const auto pair = NumberPair(item)) {
            numbers[pair->first] = pair->second;
        }
    }
    return numbers;
}

StoredValue EncodeSetting(const FlagRow&, bool value) {
    return std::u16string(value ? u"1" : u"0");
}

StoredValue EncodeSetting(const NumberRow&, int value) {
    return IntText(value);
}

StoredValue EncodeSetting(const RealRow& row, double value) {
    // A value equal to the fallback, or one the row would refuse on reading, is written as the
    // fallback in shortest form, so 0.0 is written "0"; 12.5 with 3 decimals is written "12.500".
    if (!std::isfinite(value) || value < row.min || value > row.max || value == row.fallback) {
        return ShortestText(row.fallback);
    }
    return RealText(value, row.decimals);
}

StoredValue EncodeSetting(const TextRow& row, const std::u16string& value) {
    return value.substr(0, row.maxLength);
}

StoredValue EncodeSetting(const SizeRow&, const StoredSize& value) {
    return value;
}

StoredValue EncodeSetting(const BytesRow&, const StoredBytes& value) {
    return value;
}

StoredValue EncodeSetting(const NumberMapRow&, const std::map<int, int>& value) {
    StoredList items;
    for (const auto& [key, number] : value) {
        // std::map iterates in ascending key order, so {3:40, 1:60} is written as "1:60", "3:40".
        items.push_back(IntText(key) + u':' + IntText(number));
    }
    return items;
}

} // namespace fellstride
