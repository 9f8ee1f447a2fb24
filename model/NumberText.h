#pragma once

// Number texts for display, always with "." as the decimal point whatever the
// process locale is (the GUI toolkit sets the user's locale at start-up).

#include <optional>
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

// A typed field that must be a number and nothing else: blanks around it, an
// optional sign and digits. nullopt for empty text, for any other character and
// for a number beyond the type's range, so that nothing is ever read as 0 or
// cut without a word.
std::optional<long long> ReadWholeInteger(std::u16string_view text);
// As ReadWholeInteger for a decimal number as ReadDecimalNumber reads one.
std::optional<double> ReadWholeDecimalNumber(std::u16string_view text);

} // namespace fellstride
