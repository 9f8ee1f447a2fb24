#include "import/ActivityFileReader.h"

#include "import/FitReader.h"
#include "import/GpxReader.h"
#include "import/TcxReader.h"
#include "import/XmlText.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace fellstride::import {

namespace {

constexpr std::u16string_view kNotActivityXml = u"an XML file that is neither GPX nor TCX";

const std::uint8_t* Bytes(const std::vector<char>& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

bool LooksLikeXml(const std::vector<char>& bytes) {
    for (char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\xEF' && c != '\xBB' &&
            c != '\xBF') {
            return c == '<';
        }
    }
    return false;
}

ActivityReadResult ReadXmlActivities(const std::vector<char>& bytes) {
    // fromRawData: the reader works on the bytes in place, without a copy.
    const QByteArray data =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement()) {
        return ActivityReadResult::Failed(xml.hasError() ? XmlFailure(xml)
                                                         : std::u16string(kNotActivityXml));
    }
    ActivityReadResult result;
    if (IsGpxRoot(xml)) {
        result = ReadGpx(xml);
    } else if (IsTcxRoot(xml)) {
        result = ReadTcx(xml);
    } else {
        return ActivityReadResult::Failed(std::u16string(kNotActivityXml));
    }
    // Whatever follows the root element must still be well-formed.
    while (result.Ok() && !xml.atEnd()) {
        xml.readNext();
    }
    if (result.Ok() && xml.hasError()) {
        return ActivityReadResult::Failed(XmlFailure(xml));
    }
    return result;
}

} // namespace

bool IsActivityFile(const std::vector<char>& bytes) {
    return LooksLikeFit(Bytes(bytes), bytes.size()) || LooksLikeXml(bytes);
}

ActivityReadResult ReadActivityFile(const std::vector<char>& bytes) {
    if (LooksLikeFit(Bytes(bytes), bytes.size())) {
        return ReadFit(Bytes(bytes), bytes.size());
    }
    return ReadXmlActivities(bytes);
}

} // namespace fellstride::import
