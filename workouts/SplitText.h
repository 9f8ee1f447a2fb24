#pragma once

// Splits as the screens and the command line write them: the unit that
// follows the distance setting, times on a clock, and the CSV rows.

#include "model/DisplayPrefs.h"
#include "workouts/Splits.h"

#include <iosfwd>
#include <string>

namespace fellstride::workouts {

// km or mile, as the Log Screen shows an entry whose distance is in km
// (entryInKm) or in miles.
double SplitUnitMetres(const DisplayPrefs& prefs, bool entryInKm);

// Whole seconds as "4:05" or "1:02:03".
std::string ClockText(double seconds);
// Seconds per unit of a stretch; empty when it has no distance.
std::string PaceText(double seconds, double metres, double unitMetres);

// "Split,Distance,Time,Pace,Heartrate", then one row per split: its number,
// its distance in units with two decimals, its time, its pace per unit and
// its average heart rate (empty when there was none).
void WriteSplitsCsv(const std::vector<Split>& splits, double unitMetres, std::ostream& out);

} // namespace fellstride::workouts
