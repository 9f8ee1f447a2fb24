#pragma once

// The choice a stored setting number stands for, for the settings that offer a
// fixed set of choices. A number outside the choices has always taken effect
// as one of them; the preference pages show that one, so that OK writes back
// what was in effect instead of an empty choice.

namespace fellstride {

// "DateFmt": 0 MM/DD/YYYY, 1 DD/MM/YYYY, 2 MMM DD, YYYY; any other number the first.
int DateFormatInEffect(long value);
// "WeekStarts": the day 0 (Sunday) to 6 (Saturday), the number taken modulo 7.
int WeekStartInEffect(long value);
// "DistFmt" of the Log Screen: 1 always miles, 2 always km, any other as entered (0).
int LogDistanceDisplayInEffect(long value);
// "DistFmt" of the statistics: 1 km, any other miles (0).
int StatisticsUnitInEffect(long value);
// "DatePresetMode": 1 the day after the last entry, any other today (0).
int DatePresetInEffect(long value);
// "ExactTempUnits": 0 Fahrenheit, any other Celsius (1).
int ExactTempUnitsInEffect(long value);

} // namespace fellstride
