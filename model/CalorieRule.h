#pragma once

// The 16-bit per-activity calorie rule: rate in thousandths (bits 0-11), formula
// kind (bits 12-14, 0 = fixed rate) and the basis of a fixed rate (bit 15 set:
// per minute exercised, clear: per km traveled).

#include <cstdint>

namespace fellstride {

struct CalorieRule {
    static constexpr std::uint16_t kRateMask = 0x0FFF;
    static constexpr std::uint16_t kPerMinuteBit = 0x8000;

    std::uint16_t bits = 0;

    constexpr int Rate() const { return bits & kRateMask; }
    constexpr int Kind() const { return (bits >> 12) & 7; }
    constexpr bool PerMinute() const { return (bits & kPerMinuteBit) != 0; }

    // A fixed-rate rule; the rate is cut to its 12 bits.
    static constexpr CalorieRule Fixed(int rateThousandths, bool perMinute) {
        return CalorieRule{static_cast<std::uint16_t>((rateThousandths & kRateMask) |
                                                      (perMinute ? kPerMinuteBit : 0))};
    }
};

} // namespace fellstride
