/*
 * Checks ExactDistanceText, which writes an exact distance in km or miles cut to hundredths with
 * trailing zeros dropped, and TotalsInKm, which chooses the unit for totals from the display
 * flags.
 */
#include "model/ExactDistance.h"

#include "model/DisplayPrefs.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

TEST(ExactDistance, TextCutsToHundredthsWithoutTrailingZeros) {
    struct Case {
        ExactDistance distance;
        bool km;
        std::u16string text;
    };
    // One unit below 10.05 km already shows "10.04 km", so the text truncates rather than rounds.
    // A mile is 1.609344 km, which becomes "1.60" and then "1.6 km" once the trailing zero goes.
    // 100 km is 62.137… miles, which shows as "62.13".
    const Case cases[] = {
        {10 * kExactKm, true, u"10 km"},
        {1050 * kExactPerKmHundredth, true, u"10.5 km"},
        {1005 * kExactPerKmHundredth, true, u"10.05 km"},
        {1005 * kExactPerKmHundredth - 1, true, u"10.04 km"},
        {100 * kExactKm, false, u"62.13 miles"},
        {kExactMile, true, u"1.6 km"},
        {kExactMile, false, u"1 miles"},
        {0, true, u"0 km"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactDistanceText(c.distance, c.km), c.text) << c.distance;
    }
}

TEST(ExactDistance, TotalsFollowTheLogScreenUnitElseTheStatistics) {
    struct Case {
        std::uint8_t flags;
        bool km;
    };
    // A forced unit on the Log Screen outranks the statistics flag, so kLogAlwaysMiles gives miles
    // even together with kSummaryInKm. With no flags set, totals are in miles.
    const Case cases[] = {
        {0, false},
        {DisplayPrefs::kSummaryInKm, true},
        {DisplayPrefs::kLogAlwaysKm, true},
        {DisplayPrefs::kLogAlwaysMiles | DisplayPrefs::kSummaryInKm, false},
    };
    for (const Case& c : cases) {
        DisplayPrefs prefs;
        prefs.flags = c.flags;
        EXPECT_EQ(TotalsInKm(prefs), c.km) << int{c.flags};
    }
}

} // namespace
} // namespace fellstride
