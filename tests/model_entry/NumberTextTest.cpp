/*
 * Checks the two ways of reading numbers from text. ReadDecimalNumber reads a number from the
 * start of a C string and stops at the first character that cannot continue it: it gives 0 when no
 * number starts there, and an infinity when the exponent overflows. ReadWholeInteger and
 * ReadWholeDecimalNumber take UTF-16 text and give a value only when all of it, apart from
 * surrounding spaces, is one number. Each test walks its table of cases once.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace fellstride {
namespace {

TEST(ReadDecimalNumber, ReadsUpToTheFirstCharacterThatCannotContinueTheNumber) {
    // An exponent too large for a double reads as a signed infinity, while one too small, as in
    // 1e-999, reads as 0.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 12.5x", 12.5},      {"5,5", 5.0},       {"-1", -1.0}, {"+.5", 0.5},
        {"2.5e-1x", 0.25},     {"12.345", 12.345}, {"", 0.0},    {"abc", 0.0},
        {"nan", 0.0},          {"inf", 0.0},       {"+-5", 0.0}, {"1e999", infinity},
        {"-1e999", -infinity}, {"1e-999", 0.0},
    };
    for (const auto& c : cases) {
        // The comparison is exact, so "12.345" must produce the same double as the literal 12.345.
        // The streamed text names the failing case.
        EXPECT_EQ(ReadDecimalNumber(c.text), c.value) << c.text;
    }
}

// A field that must hold a number refuses anything else instead of reading it as 0.
TEST(ReadWholeNumber, TakesOnlyTextThatIsANumberThroughout) {
    // The integer reader refuses any fraction or exponent that the decimal reader still accepts.
    // Twenty nines overflow long long, so only the decimal reader gives a value, 1e20. Unlike
    // ReadDecimalNumber, "1e999" is refused rather than read as infinity, and a non-ASCII digit is
    // refused by both readers.
    const struct {
        const char16_t* text;
        std::optional<long long> integer;
        std::optional<double> decimal;
    } cases[] = {
        {u"150", 150, 150.0},
        {u" 42 ", 42, 42.0},
        {u"+7", 7, 7.0},
        {u"-5", -5, -5.0},
        {u"5.25", std::nullopt, 5.25},
        {u".5", std::nullopt, 0.5},
        {u"2.5e1", std::nullopt, 25.0},
        {u"", std::nullopt, std::nullopt},
        {u"   ", std::nullopt, std::nullopt},
        {u"abc", std::nullopt, std::nullopt},
        {u"12x", std::nullopt, std::nullopt},
        {u"5,5", std::nullopt, std::nullopt},
        {u"1 2", std::nullopt, std::nullopt},
        {u"+-5", std::nullopt, std::nullopt},
        {u"inf", std::nullopt, std::nullopt},
        {u"nan", std::nullopt, std::nullopt},
        {u"1e999", std::nullopt, std::nullopt},
        {u"\u0661", std::nullopt, std::nullopt},
        {u"99999999999999999999", std::nullopt, 1e20},
    };
    for (const auto& c : cases) {
        const std::u16string text = c.text;
        // Each UTF-16 unit is copied into a char so that the case can be streamed into the failure
        // message.
        const std::string shown(text.begin(), text.end());
        EXPECT_EQ(ReadWholeInteger(text), c.integer) << shown;
        EXPECT_EQ(ReadWholeDecimalNumber(text), c.decimal) << shown;
    }
}

} // namespace
} // namespace fellstride
