#pragma once

// Factors between the stored distance (hundredths of the entry's unit) and
// the units shown, in the single precision every figure is computed in.

namespace fellstride {

inline constexpr float kHundredthsFactor = 0.01f;
inline constexpr float kMilesToKm = 1.609344f;
inline constexpr float kKmToMiles = 0.62137f;

} // namespace fellstride
