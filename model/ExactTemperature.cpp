/*
 * Checks a typed temperature against its scale's range and stores it in the entry, moving low
 * Celsius values to Fahrenheit.
 */
#include "model/ExactTemperature.h"

#include "model/LogEntry.h"

#include <cmath>

namespace fellstride {

namespace {

// -17 °F and 109 °F, the ends of the record's range, in whole Celsius.
constexpr TemperatureRange kCelsiusRange{-27, 43};

int CelsiusToFahrenheit(int celsius) {
    return static_cast<int>(std::lround(celsius * 9.0 / 5.0 + 32.0));
}

} // namespace

TemperatureRange ExactTemperatureRange(bool celsius) {
    return celsius ? kCelsiusRange : TemperatureRange{kMinExactTemperature, kMaxExactTemperature};
}

bool SetTypedTemperature(LogEntry& entry, int value, bool celsius) {
    const TemperatureRange range = ExactTemperatureRange(celsius);
    if (value < range.min || value > range.max) {
        return false;
    }
    // A Celsius value below the record's own lowest is stored as Fahrenheit, rounded to whole
    // degrees: -27 °C is -16.6 °F, stored as -17.
    if (celsius && value < kMinExactTemperature) {
        entry.SetExactTemperature(CelsiusToFahrenheit(value), false);
    } else {
        entry.SetExactTemperature(value, celsius);
    }
    return true;
}

} // namespace fellstride
