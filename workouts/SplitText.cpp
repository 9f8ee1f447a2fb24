/*
 * Turns splits into text. The unit follows the log's always-km or always-miles setting before the
 * entry's own unit, times are rounded to whole seconds on a clock, and the CSV writer puts these
 * together row by row.
 */
#include "workouts/SplitText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace fellstride::workouts {

double SplitUnitMetres(const DisplayPrefs& prefs, bool entryInKm) {
    if (prefs.LogAlwaysKm()) {
        return kMetresPerKm;
    }
    if (prefs.LogAlwaysMiles()) {
        return kMetresPerMile;
    }
    return entryInKm ? kMetresPerKm : kMetresPerMile;
}

std::string ClockText(double seconds) {
    // Negative times read as zero; 3725.4 seconds rounds to 3725 and prints as "1:02:05".
    const long long whole = std::llround(std::max(seconds, 0.0));
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    }
    return text;
}

std::string PaceText(double seconds, double metres, double unitMetres) {
    // Pace scales the time to one unit: 600 s over 2000 m in 1000 m units gives 300 s, shown as
    // "5:00".
    return metres > 0.0 ? ClockText(seconds * unitMetres / metres) : std::string();
}

void WriteSplitsCsv(const std::vector<Split>& splits, double unitMetres, std::ostream& out) {
    out << "Split,Distance,Time,Pace,Heartrate\n";
    for (const Split& split : splits) {
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.2f", split.metres / unitMetres);
        out << split.number << ',' << distance << ',' << ClockText(split.seconds) << ','
            << PaceText(split.seconds, split.metres, unitMetres) << ',';
        // Without a heart rate the row ends right after the pace's comma, leaving that field
        // empty.
        if (import::HasValue(split.averageHeartRate)) {
            out << std::lround(split.averageHeartRate);
        }
        out << '\n';
    }
}

} // namespace fellstride::workouts
