#include "platform/core/AnsiText.h"

#include <gtest/gtest.h>

#include <string>

namespace fellstride {
namespace {

// What the user is told will become "?" is exactly what the conversion turns into "?".
TEST(CharactersOutsideAnsi, NamesEachCharacterThatBecomesAQuestionMarkOnce) {
    const struct {
        const char16_t* text;
        const char16_t* outside;
    } cases[] = {
        {u"Wald Łódź", u"Łź"},
        {u"Café – naïve €5?", u""}, // all in Windows-1252, the dash and euro
                                    // too
        {u"ŁŁ łł", u"Łł"},
        {u"Run 🏃 🏃", u"🏃"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const std::u16string text = c.text;
        EXPECT_EQ(CharactersOutsideAnsi(text), c.outside) << WideToAnsi(text);
    }
}

} // namespace
} // namespace fellstride
