/*
 * Trims XML blanks and one leading '+', which std::from_chars rejects, then demands that
 * from_chars consume all the text. "1,5", "12abc" and "" therefore give NaN.
 */
#include "import/TextNumber.h"

#include "import/XmlParser.h"

#include <charconv>
#include <limits>

namespace fellstride::import {

double ParseNumber(std::string_view text) {
    text = TrimXmlSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

} // namespace fellstride::import
