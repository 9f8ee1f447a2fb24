#include "model/CsvWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace fellstride {
namespace {

std::string AnsiRow(std::string_view bytes) {
    std::ostringstream out;
    {
        CsvWriter csv(out);
        csv.AnsiField(bytes);
        csv.AnsiField("x");
        csv.EndRow();
    }
    return out.str();
}

std::string WideRow(std::u16string_view text) {
    std::ostringstream out;
    {
        CsvWriter csv(out);
        csv.Field(text);
        csv.Field(u"x");
        csv.EndRow();
    }
    return out.str();
}

// Plain ASCII goes eight bytes at a time; a byte that needs quotes or another
// character must be found in every place of such a word, and quoting happens
// in place.
TEST(CsvWriter, QuotesAndConvertsWhereverTheByteStands) {
    struct Case {
        std::string_view bytes;
        std::string expected;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"", ",x\n"},
        {"plain text longer than a word", "plain text longer than a word,x\n"},
        {"seven c,", "\"seven c,\",x\n"},
        {"abcdefg\"hij", "\"abcdefg\"\"hij\",x\n"},
        {"\"\"", "\"\"\"\"\"\",x\n"},
        {"line one\nline two\r", "\"line one\nline two\r\",x\n"},
        {"caf\xE9 au lait, \x80 5", "\"caf\xC3\xA9 au lait, \xE2\x82\xAC 5\",x\n"},
        {"abcdefgh\xE9", "abcdefgh\xC3\xA9,x\n"},
        {"cut here\0, not shown"sv, "cut here,x\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiRow(c.bytes), c.expected) << c.bytes;
    }
    EXPECT_EQ(WideRow(u"Hike/Walk, \"fast\" \u00B0C"), "\"Hike/Walk, \"\"fast\"\" \xC2\xB0"
                                                       "C\",x\n");
    EXPECT_EQ(WideRow(u"plain"), "plain,x\n");
}

} // namespace
} // namespace fellstride
