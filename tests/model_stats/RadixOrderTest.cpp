#include "model/RadixOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

} // namespace
} // namespace fellstride
