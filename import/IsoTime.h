#pragma once

// Times as activity files write them: ISO 8601 "2024-05-01T06:30:00Z", with
// optional fractions of a second and an optional offset such as "+02:00".
// Hand-parsed because a track holds thousands of them.

#include <optional>
#include <string_view>

namespace fellstride::import {

// Seconds since 1970-01-01 UTC; a time without an offset counts as UTC.
// Nothing for a text that is not such a time or names an impossible one.
std::optional<double> ParseIsoTime(std::string_view text);

// Days in a month (1-12) of the Gregorian calendar.
int DaysInMonth(int year, int month);

} // namespace fellstride::import
