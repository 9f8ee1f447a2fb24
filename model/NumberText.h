#pragma once

// Number texts for display, always with "." as the decimal point whatever the
// process locale is (the GUI toolkit sets the user's locale at start-up).

#include <string>
#include <string_view>

namespace fellstride {

// "%d"
std::u16string IntText(long long value);
// "%.2f"
std::u16string FixedTwoText(double value);
// "%g": six significant digits, the shorter of fixed and exponent notation.
std::u16string GeneralText(double value);

// A typed decimal number as the old platform read it, always with "." as the
// point: leading blanks, an optional sign, digits with an optional point and
// exponent, up to the first other character ("5,5" reads 5). Nothing readable
// gives 0; a number beyond double's range gives an infinity.
double ReadDecimalNumber(std::string_view text);

} // namespace fellstride
