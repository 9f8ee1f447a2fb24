#pragma once

// Distances without rounding: whole units of 10 micrometres. A hundredth of a
// km is 1,000,000 of them and a hundredth of a mile exactly 1,609,344, so sums
// and comparisons across entries kept in either unit come out exact, and a
// bound such as "at least 5 km" holds for 5.00 km and 3.11 miles alike.

#include "model/LogEntry.h"

#include <cstdint>
#include <string>

namespace fellstride {

struct DisplayPrefs;

using ExactDistance = std::int64_t;

inline constexpr ExactDistance kExactPerKmHundredth = 1'000'000;
inline constexpr ExactDistance kExactPerMileHundredth = 1'609'344;
inline constexpr ExactDistance kExactKm = 100 * kExactPerKmHundredth;
inline constexpr ExactDistance kExactMile = 100 * kExactPerMileHundredth;

// An entry's stored distance; 0 for none.
constexpr ExactDistance ExactDistanceOf(std::uint16_t hundredths, bool km) {
    return static_cast<ExactDistance>(hundredths) *
           (km ? kExactPerKmHundredth : kExactPerMileHundredth);
}
inline ExactDistance ExactDistanceOf(const EntryHead& head) {
    return ExactDistanceOf(head.distanceHundredths, head.distanceInKm);
}
inline ExactDistance ExactDistanceOf(const LogEntry& entry) {
    return ExactDistanceOf(entry.GetDistanceHundredths(), entry.IsDistanceInKm());
}

// The unit of a distance that is no single entry's, such as a week's total:
// the Log Screen's unit when it shows every distance in one, else the
// statistics unit.
bool TotalsInKm(const DisplayPrefs& prefs);
// Kilometres or miles as a number, for bars and charts.
double ExactDistanceIn(ExactDistance distance, bool km);
// "42.19 km" or "10.5 miles": hundredths cut, not rounded, without trailing
// zeros, as the Log Screen writes a distance.
std::u16string ExactDistanceText(ExactDistance distance, bool km);

} // namespace fellstride
