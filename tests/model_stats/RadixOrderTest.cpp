#include "model/RadixOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace fellstride {
namespace {

TEST(RadixOrder, KeysOrderLikeTheirNumbers) {
    const double ascending[] = {
        -std::numeric_limits<double>::infinity(), -1e9, -2.5, -1.0, 0.0, 1e-9, 3.0, 65536.5,
        std::numeric_limits<double>::infinity()};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(OrderedKey(ascending[i - 1]), OrderedKey(ascending[i])) << ascending[i];
    }
    EXPECT_EQ(OrderedKey(-0.0), OrderedKey(0.0));
}

TEST(RadixOrder, SortsByEveryDigitAndKeepsTiesInOrder) {
    const std::uint64_t high = std::uint64_t{1} << 60;
    const std::vector<std::uint64_t> keys = {5, high, 5, 0, high + 1, 70000, 5, 0};
    const std::vector<std::size_t> expected = {3, 7, 0, 2, 6, 5, 1, 4};
    EXPECT_EQ(RadixOrder(keys), expected);
    EXPECT_TRUE(RadixOrder({}).empty());
    EXPECT_EQ(RadixOrder({9, 9, 9}), (std::vector<std::size_t>{0, 1, 2}));
}

// Inputs large enough for the counting passes, whose digits follow the bits in
// which the keys differ, each as drawn and already in either order: each must
// give the order of a stable comparison sort.
TEST(RadixOrder, LargeInputsOrderLikeAStableSort) {
    struct Case {
        const char* name;
        std::uint64_t mask;  // the bits a key may hold
        std::uint64_t fixed; // bits every key holds
    };
    const Case cases[] = {
        {"every bit", ~std::uint64_t{0}, 0},
        {"few values, many ties", 0x3, 0},
        {"one odd digit between shared bits", std::uint64_t{0x1F} << 29, std::uint64_t{1} << 63},
        {"span not a multiple of the digit", (std::uint64_t{1} << 23) - 1, 0},
        {"all equal", 0, 42},
    };
    std::mt19937_64 random(7);
    for (const Case& c : cases) {
        std::vector<std::uint64_t> drawn(5000);
        for (std::uint64_t& key : drawn) {
            key = (random() & c.mask) | c.fixed;
        }
        std::vector<std::uint64_t> ascending = drawn;
        std::sort(ascending.begin(), ascending.end());
        const std::vector<std::uint64_t> descending(ascending.rbegin(), ascending.rend());
        for (const std::vector<std::uint64_t>& keys : {drawn, ascending, descending}) {
            std::vector<std::size_t> expected(keys.size());
            std::iota(expected.begin(), expected.end(), std::size_t{0});
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
            EXPECT_EQ(RadixOrder(keys), expected) << c.name;
        }
    }
}

} // namespace
} // namespace fellstride
