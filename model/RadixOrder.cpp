#include "model/RadixOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace fellstride {

namespace {

// Counts of 2,048 buckets stay in the first-level cache while a pass spreads
// the rows, and few passes cover the bits in which the keys differ.
constexpr int kMaxDigitBits = 11;
// Below this many rows a comparison sort costs less than clearing the counts.
constexpr std::size_t kSmallInput = 64;

struct Digit {
    int shift;
    int bits;
};

// One stable counting pass over the digit.
void SortByDigit(const std::vector<std::uint64_t>& keys, Digit digit,
                 std::vector<std::size_t>& order, std::vector<std::size_t>& scratch,
                 std::vector<std::uint32_t>& counts) {
    const std::uint64_t mask = (std::uint64_t{1} << digit.bits) - 1;
    auto bucketOf = [&](std::size_t row) {
        return static_cast<std::size_t>((keys[row] >> digit.shift) & mask);
    };
    counts.assign(static_cast<std::size_t>(mask) + 2, 0);
    for (std::size_t row : order) {
        ++counts[bucketOf(row) + 1];
    }
    for (std::size_t bucket = 1; bucket < counts.size(); ++bucket) {
        counts[bucket] += counts[bucket - 1];
    }
    for (std::size_t row : order) {
        scratch[counts[bucketOf(row)]++] = row;
    }
    order.swap(scratch);
}

} // namespace

std::vector<std::size_t> RadixOrder(const std::vector<std::uint64_t>& keys) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        order[row] = row;
    }
    if (order.size() < kSmallInput) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        return order;
    }
    // Rows often come in order already: by entry, or by date in a log kept
    // day by day; reversed when the keys were flipped for a descending sort.
    if (std::is_sorted(keys.begin(), keys.end())) {
        return order;
    }
    if (std::adjacent_find(keys.begin(), keys.end(), std::less_equal<>()) == keys.end()) {
        std::reverse(order.begin(), order.end());
        return order;
    }
    // Only the bits in which some keys differ decide the order.
    std::uint64_t differing = 0;
    for (std::uint64_t key : keys) {
        differing |= key ^ keys.front();
    }
    const int low = std::countr_zero(differing);
    const int span = 64 - std::countl_zero(differing) - low;
    const int passes = (span + kMaxDigitBits - 1) / kMaxDigitBits;
    const int bits = (span + passes - 1) / passes;
    std::vector<std::size_t> scratch(order.size());
    std::vector<std::uint32_t> counts;
    for (int shift = low; shift < low + span; shift += bits) {
        SortByDigit(keys, {shift, std::min(bits, low + span - shift)}, order, scratch, counts);
    }
    return order;
}

std::uint64_t OrderedKey(double value) {
    if (value == 0.0) {
        value = 0.0;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

} // namespace fellstride
