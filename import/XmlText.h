#pragma once

// Small bridges between QXmlStreamReader's Qt strings and the import's plain
// wide text.

#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <string>
#include <string_view>

namespace fellstride::import {

inline std::u16string_view View(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline std::u16string ToWide(QStringView text) {
    return std::u16string(View(text));
}

// "damaged XML at line 3: <the parser's message>".
std::u16string XmlFailure(const QXmlStreamReader& xml);

// The text of the current element without surrounding blanks; the reader
// stands on its end afterwards.
QString ElementText(QXmlStreamReader& xml);

// A number in the element's text; NaN when it holds none.
double ElementNumber(QXmlStreamReader& xml);

} // namespace fellstride::import
