#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace fellstride {
namespace {

TEST(ReadDecimalNumber, ReadsUpToTheFirstCharacterThatCannotContinueTheNumber) {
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
        EXPECT_EQ(ReadDecimalNumber(c.text), c.value) << c.text;
    }
}

} // namespace
} // namespace fellstride
