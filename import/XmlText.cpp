/*
 * Reads the current element's text or number and words a reader failure with its line, all as the
 * import's wide text.
 */
#include "import/XmlText.h"

#include <limits>

namespace fellstride::import {

std::u16string XmlFailure(const QXmlStreamReader& xml) {
    return u"damaged XML at line " + ToWide(QString::number(xml.lineNumber())) + u": " +
           ToWide(xml.errorString());
}

QString ElementText(QXmlStreamReader& xml) {
    // Child elements are skipped, so their text is left out.
    return xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

double ElementNumber(QXmlStreamReader& xml) {
    bool ok = false;
    const double value = ElementText(xml).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace fellstride::import
