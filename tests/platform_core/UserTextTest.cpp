/*
 * Checks the placeholder rules of FillPlaceholders: %1, %2 and so on take arguments in order, and
 * %n takes the optional count. A placeholder with nothing to fill, or a lone %, stays as written.
 * It then checks UserText built with FS_TR, Arg and Counted, rendered through English().
 */
#include "platform/core/UserText.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

TEST(UserTextTest, FillsEachPlaceholderOnceAndLeavesTheRest) {
    struct Case {
        const char16_t* pattern;
        std::vector<std::u16string> args;
        std::optional<long long> count;
        const char16_t* filled;
    };
    const Case cases[] = {
        {u"%2 before %1", {u"one", u"two"}, std::nullopt, u"two before one"},
        {u"%1%1", {u"a"}, std::nullopt, u"aa"},
        // An argument holding a placeholder is not filled again.
        {u"%1 and %2", {u"%2", u"x"}, std::nullopt, u"%2 and x"},
        {u"%3 has no argument", {u"a"}, std::nullopt, u"%3 has no argument"},
        {u"%n entries, 100%", {}, 12, u"12 entries, 100%"},
        {u"%n without a count", {}, std::nullopt, u"%n without a count"},
        {u"ends in %", {}, std::nullopt, u"ends in %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.pattern, c.args, c.count), c.filled);
    }
}

TEST(UserTextTest, EnglishFillsNestedTextsAndTheCountedForm) {
    // Counted picks the first text for a count of 1, and otherwise the second text with %n filled,
    // giving "3 days" for 3.
    const UserText one = Counted(1, FS_TR("T", "1 day"), FS_TR("T", "%n days"));
    const UserText many = Counted(3, FS_TR("T", "1 day"), FS_TR("T", "%n days"));
    EXPECT_EQ(FS_TR("T", "renewed %1 ago by %2").Arg(one).Arg(u"laptop").English(),
              u"renewed 1 day ago by laptop");
    // Arg also takes a number, written as plain digits.
    EXPECT_EQ(FS_TR("T", "renewed %1 ago (%2)").Arg(many).Arg(4387).English(),
              u"renewed 3 days ago (4387)");
    EXPECT_TRUE(UserText().IsEmpty());
    EXPECT_FALSE(UserText::Plain(u"x").IsEmpty());
}

} // namespace
} // namespace fellstride
