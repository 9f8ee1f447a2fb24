#include "model/TextOrder.h"

#include "platform/core/AnsiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {
namespace {

std::array<char16_t, 256> WideTable() {
    std::array<char16_t, 256> wide{};
    for (std::size_t byte = 0; byte < wide.size(); ++byte) {
        wide[byte] = AnsiByteToWide(static_cast<unsigned char>(byte));
    }
    return wide;
}

// The order by plain comparison of the wide characters, which the chunked
// sort must give exactly.
std::vector<std::size_t> ComparedOrder(const std::vector<std::string_view>& texts,
                                       const std::array<char16_t, 256>& wide, bool descending) {
    const auto before = [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(texts[a].begin(), texts[a].end(), texts[b].begin(),
                                            texts[b].end(), [&](char x, char y) {
                                                return wide[static_cast<unsigned char>(x)] <
                                                       wide[static_cast<unsigned char>(y)];
                                            });
    };
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? before(b, a) : before(a, b);
    });
    return order;
}

// Texts that tie over one, two and many chunks, end inside and at the end of
// a chunk, repeat exactly, and hold bytes whose characters order differently
// from the bytes (0x80 is the euro sign, above every Latin letter).
TEST(TextOrder, OrdersLikeComparingTheCharactersWithTiesInOrder) {
    const std::vector<std::string> fixed = {"",
                                            "a",
                                            "abcd",
                                            "abcde",
                                            "abc",
                                            "abcd",
                                            "abcdefgh",
                                            "abcdefgg",
                                            "abcdefghi",
                                            "\x80walk",
                                            "\xe9t\xe9",
                                            "zzz",
                                            "a b",
                                            "abcd efgh ijkl",
                                            "abcd efgh ijkm",
                                            "abcd efgh ijk",
                                            "abcd efgh ijkl",
                                            "A",
                                            "\x9fX",
                                            "b"};
    std::mt19937 random(7);
    const char* words[] = {"easy ", "hill ", "tempo ", "long ", "\x80uro ", "caf\xe9 "};
    // Up to 48 characters, and the same behind a common start of 60: ties
    // past the keys made up front are sorted by reading the texts again.
    auto generate = [&](const std::string& start) {
        std::vector<std::string> generated;
        for (int i = 0; i < 500; ++i) {
            std::string text;
            const int count = static_cast<int>(random() % 9);
            for (int w = 0; w < count; ++w) {
                text += words[random() % std::size(words)];
            }
            generated.push_back(start + text.substr(0, random() % (text.size() + 1)));
        }
        return generated;
    };
    const std::vector<std::string> generated = generate("");
    const std::vector<std::string> longer = generate(std::string(60, 'x'));
    const std::array<char16_t, 256> wide = WideTable();
    for (const std::vector<std::string>* set : {&fixed, &generated, &longer}) {
        const std::vector<std::string_view> texts(set->begin(), set->end());
        for (bool descending : {false, true}) {
            EXPECT_EQ(TextOrder(texts, wide, descending), ComparedOrder(texts, wide, descending))
                << (descending ? "descending" : "ascending");
        }
    }
    EXPECT_TRUE(TextOrder({}, wide, false).empty());
}

// Stored notes may hold a NUL, where their text ends: in the first chunk, in a
// later one, or right at a chunk's end.
TEST(TextOrder, TextsEndAtTheirFirstNul) {
    using namespace std::string_view_literals;
    const std::vector<std::string_view> texts = {"b\0zzz"sv,      "b"sv,        "a\0"sv,
                                                 "abcdefgh\0z"sv, "abcdefgh"sv, "abcdefghijk\0a"sv,
                                                 "abcdefghijk"sv, "\0b"sv,      ""sv};
    std::vector<std::string_view> cut;
    for (std::string_view text : texts) {
        cut.push_back(text.substr(0, text.find('\0')));
    }
    const std::array<char16_t, 256> wide = WideTable();
    for (const bool descending : {false, true}) {
        EXPECT_EQ(TextOrder(texts, wide, descending), ComparedOrder(cut, wide, descending))
            << descending;
    }
}

} // namespace
} // namespace fellstride
