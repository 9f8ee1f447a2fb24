#pragma once

// A stable sort of row numbers by 64-bit keys in linear time: the Log Screen
// sorts the largest log by any column without the n log n comparisons.

#include <cstdint>
#include <vector>

namespace fellstride {

// The rows 0 to keys.size() - 1 ordered by ascending key; rows with equal keys
// keep their order.
std::vector<std::size_t> RadixOrder(const std::vector<std::uint64_t>& keys);

// A key that orders like the number: the sign bit flipped for positives, every
// bit flipped for negatives, -0 taken as 0.
std::uint64_t OrderedKey(double value);

} // namespace fellstride
