/*
 * Formats numbers with std::to_chars and reads them with std::from_chars, both of which use "."
 * whatever the locale. ReadDecimalNumber is lenient and stops at the first character it cannot
 * read. The ReadWhole functions trim blanks and narrow to ASCII with TrimmedAscii, drop one
 * leading '+' with WithoutPlus, and then require from_chars to consume all the text that remains.
 */
#include "NumberText.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

namespace fellstride {
namespace {

// These are the six C-locale blanks, the same set ReadDecimalNumber skips.
constexpr std::u16string_view kBlanks = u" \t\n\v\f\r";

// The text without its surrounding blanks, narrowed when every character is
// plain ASCII (a number has no other); nullopt otherwise or when empty.
std::optional<std::string> TrimmedAscii(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) {
        return std::nullopt;
    }
    // find_last_not_of cannot fail here because a non-blank exists: "  12 " becomes "12".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    std::string ascii;
    for (const char16_t c : text) {
        // A non-ASCII character such as a full-width digit gives nullopt instead of being narrowed
        // wrongly.
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii.push_back(static_cast<char>(c));
    }
    return ascii;
}

// from_chars takes no "+" sign; it is skipped here and, for the sign that
// follows it, refused.
std::string_view WithoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" and a lone "+" become empty and are refused. "++5" keeps "+5", which from_chars
        // then rejects.
        if (text.empty() || text.front() == '-') {
            return {};
        }
    }
    return text;
}

template <typename... Args> std::u16string ToCharsText(Args... args) {
    // Large enough for any double in fixed notation.
    char buffer[400];
    // On any error the result is an empty string.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, args...);
    if (result.ec != std::errc()) {
        return {};
    }
    return std::u16string(buffer, result.ptr);
}

} // namespace

std::u16string IntText(long long value) {
    return ToCharsText(value);
}

std::u16string FixedTwoText(double value) {
    return ToCharsText(value, std::chars_format::fixed, 2);
}

std::u16string GeneralText(double value) {
    return ToCharsText(value, std::chars_format::general, 6);
}

double ReadDecimalNumber(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return 0.0;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    // This refuses "inf", "nan" and a bare sign, all of which from_chars would otherwise read, and
    // accepts ".5".
    if (at == text.size() || !((text[at] >= '0' && text[at] <= '9') || text[at] == '.')) {
        return 0.0;
    }
    const char* first = text.data() + at;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    // The sign has already been consumed, so a '-' after an exponent marks underflow: "1e-400"
    // gives 0 and "1e400" gives infinity.
    if (error == std::errc::result_out_of_range) {
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const bool tiny = digits.find_first_of("eE") != std::string_view::npos &&
                          digits.find('-') != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        // Text such as a lone "." gives 0.
        value = 0.0;
    }
    return negative ? -value : value;
}

std::optional<long long> ReadWholeInteger(std::u16string_view text) {
    const std::optional<std::string> ascii = TrimmedAscii(text);
    if (!ascii) {
        return std::nullopt;
    }
    const std::string_view digits = WithoutPlus(*ascii);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing text such as "12a"; the error check rejects values beyond
    // long long.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadWholeDecimalNumber(std::u16string_view text) {
    const std::optional<std::string> ascii = TrimmedAscii(text);
    if (!ascii) {
        return std::nullopt;
    }
    std::string_view number = WithoutPlus(*ascii);
    // "-.5" passes, while "-" and "-inf" fail the digit check that follows.
    const std::size_t digitsAt = !number.empty() && number.front() == '-' ? 1 : 0;
    // from_chars would also take "inf" and "nan".
    if (number.size() <= digitsAt ||
        !((number[digitsAt] >= '0' && number[digitsAt] <= '9') || number[digitsAt] == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    // Unlike ReadDecimalNumber, an out-of-range value such as "1e400" gives nullopt, not infinity.
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace fellstride
