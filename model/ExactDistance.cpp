/*
 * Converts and writes exact distances: it picks the unit for totals, turns a count of units into
 * km or miles, and writes that count as text with the hundredths cut.
 */
#include "model/ExactDistance.h"

#include "model/DisplayPrefs.h"
#include "model/NumberText.h"

namespace fellstride {

bool TotalsInKm(const DisplayPrefs& prefs) {
    if (prefs.LogAlwaysKm() || prefs.LogAlwaysMiles()) {
        return prefs.LogAlwaysKm();
    }
    return prefs.SummaryInKm();
}

double ExactDistanceIn(ExactDistance distance, bool km) {
    return static_cast<double>(distance) / static_cast<double>(km ? kExactKm : kExactMile);
}

std::u16string ExactDistanceText(ExactDistance distance, bool km) {
    const ExactDistance hundredths =
        distance / (km ? kExactPerKmHundredth : kExactPerMileHundredth);
    std::u16string text = IntText(hundredths / 100);
    const ExactDistance fraction = hundredths % 100;
    if (fraction != 0) {
        // Cut, not rounded: 5 miles read in km are 804 hundredths, written "8.04 km"; a fraction
        // of 5 writes ".05", and a fraction of 50 writes ".5".
        text += fraction < 10 ? u".0" : u".";
        text += IntText(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return text + (km ? u" km" : u" miles");
}

} // namespace fellstride
