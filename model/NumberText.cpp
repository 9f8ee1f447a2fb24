#include "NumberText.h"

#include <charconv>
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

} // namespace fellstride
