#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace fellstride {
namespace {

// A file name is bytes: whatever FromPathBytes makes of them, ToUtf8 must give
// the same bytes back, or a name that is not UTF-8 names another file.
TEST(Utf8, AnyPathSurvivesTheTripThroughUtf16) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Latin-1 letter", "caf\xe9.dat"},
        {"sequence cut short", "run\xe2\x82.gpx"},
        {"lead byte at the end", "run\xc3"},
        {"stray continuation", "\x80\xbf"},
        {"overlong slash", "a\xc0\xaf"
                           "b"},
        {"encoded surrogate", "\xed\xa0\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
        {"valid text between", "\xff"
                               "Br\xc3\xbc"
                               "cke \xe2\x82\xac \xf0\x9f\x8f\x83\xfe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(FromPathBytes(c.bytes)), c.bytes) << c.name;
    }
}

TEST(Utf8, ValidTextConvertsAndStrayBytesNeverPassForCharacters) {
    EXPECT_EQ(FromUtf8("Br\xc3\xbc"
                       "cke \xe2\x82\xac \xf0\x9f\x8f\x83"),
              u"Brücke € 🏃");
    // An overlong form must not read as the character it spells.
    EXPECT_EQ(FromUtf8("\xc0\xaf").find(u'/'), std::u16string::npos);
    EXPECT_EQ(FromUtf8("caf\xe9").size(), 4u);
}

TEST(Utf8, LoneSurrogatesFromElsewhereBecomeTheReplacementCharacter) {
    EXPECT_EQ(ToUtf8(u"a\xd800"
                     "b"),
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(ToUtf8(u"\xdc10"), "\xef\xbf\xbd");
}

} // namespace
} // namespace fellstride
