#include "model/RadixOrder.h"

#include <array>
#include <cstring>

namespace fellstride {

namespace {

constexpr int kDigitBits = 16;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr int kPasses = 64 / kDigitBits;

std::uint64_t DigitOf(std::uint64_t key, int pass) {
    return (key >> (pass * kDigitBits)) & (kBuckets - 1);
}

// One counting pass over one digit; a digit that every key shares is skipped,
// so small keys such as heart rates cost a single pass.
void SortByDigit(const std::vector<std::uint64_t>& keys, int pass, std::vector<std::size_t>& order,
                 std::vector<std::size_t>& scratch, std::vector<std::size_t>& counts) {
    counts.assign(kBuckets + 1, 0);
    for (std::size_t row : order) {
        ++counts[DigitOf(keys[row], pass) + 1];
    }
    if (counts[DigitOf(keys[order.front()], pass) + 1] == order.size()) {
        return;
    }
    for (std::size_t bucket = 1; bucket <= kBuckets; ++bucket) {
        counts[bucket] += counts[bucket - 1];
    }
    for (std::size_t row : order) {
        scratch[counts[DigitOf(keys[row], pass)]++] = row;
    }
    order.swap(scratch);
}

} // namespace

std::vector<std::size_t> RadixOrder(const std::vector<std::uint64_t>& keys) {
    std::vector<std::size_t> order(keys.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        order[row] = row;
    }
    if (order.empty()) {
        return order;
    }
    std::vector<std::size_t> scratch(order.size());
    std::vector<std::size_t> counts;
    for (int pass = 0; pass < kPasses; ++pass) {
        SortByDigit(keys, pass, order, scratch, counts);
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
