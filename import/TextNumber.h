#pragma once

// Numbers as activity files write them ("47.3801", " 152 ", "+1e3"), read
// without the locale, which must never turn a decimal point into a comma.

#include <string_view>

namespace fellstride::import {

// NaN when the text, blanks aside, is not one number.
double ParseNumber(std::string_view text);

} // namespace fellstride::import
