#include "NumberText.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace fellstride {
namespace {

template <typename... Args> std::u16string ToCharsText(Args... args) {
    // Large enough for any double in fixed notation.
    char buffer[400];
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
    if (at == text.size() || !((text[at] >= '0' && text[at] <= '9') || text[at] == '.')) {
        return 0.0;
    }
    const char* first = text.data() + at;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const bool tiny = digits.find_first_of("eE") != std::string_view::npos &&
                          digits.find('-') != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace fellstride
