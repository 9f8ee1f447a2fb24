#pragma once

// Number texts for display, always with "." as the decimal point whatever the
// process locale is (the GUI toolkit sets the user's locale at start-up).

#include <string>

namespace fellstride {

// "%d"
std::u16string IntText(long long value);
// "%.2f"
std::u16string FixedTwoText(double value);
// "%g": six significant digits, the shorter of fixed and exponent notation.
std::u16string GeneralText(double value);

} // namespace fellstride
