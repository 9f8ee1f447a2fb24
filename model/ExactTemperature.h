#pragma once

// Exact temperatures as a user types them. A record holds -17..109 in the
// scale it names; in Celsius that range starts too high for a winter's day
// and ends far above any weather, so Celsius has its own range, the one the
// record holds in Fahrenheit (-27..43 °C). A Celsius value below what the
// record holds in Celsius is kept as the same temperature in Fahrenheit.

namespace fellstride {

class LogEntry;

struct TemperatureRange {
    int min;
    int max;
};

TemperatureRange ExactTemperatureRange(bool celsius);

// False, leaving the entry alone, for a value outside the scale's range.
bool SetTypedTemperature(LogEntry& entry, int value, bool celsius);

} // namespace fellstride
