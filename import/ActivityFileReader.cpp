#include "import/ActivityFileReader.h"

#include "import/FitReader.h"
#include "import/GpxReader.h"
#include "import/TcxReader.h"
#include "import/XmlParser.h"

#include <optional>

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

// Chooses the reader by the root element and hands it everything inside.
class RootDispatch : public XmlHandler {
public:
    void StartElement(const XmlName& name, const XmlAttributes& attributes) override {
        if (m_depth++ == 0) {
            if (GpxReader::IsRoot(name)) {
                m_gpx.emplace();
            } else if (TcxReader::IsRoot(name)) {
                m_tcx.emplace();
            }
        } else if (XmlHandler* reader = Reader()) {
            reader->StartElement(name, attributes);
        }
    }
    void EndElement(const XmlName& name, std::string_view text) override {
        if (--m_depth > 0) {
            if (XmlHandler* reader = Reader()) {
                reader->EndElement(name, text);
            }
        }
    }
    ActivityReadResult Finish() {
        if (m_gpx) {
            return m_gpx->Finish();
        }
        if (m_tcx) {
            return m_tcx->Finish();
        }
        return ActivityReadResult::Failed(std::u16string(kNotActivityXml));
    }

private:
    XmlHandler* Reader() {
        if (m_gpx) {
            return &*m_gpx;
        }
        return m_tcx ? static_cast<XmlHandler*>(&*m_tcx) : nullptr;
    }

    int m_depth = 0;
    std::optional<GpxReader> m_gpx;
    std::optional<TcxReader> m_tcx;
};

ActivityReadResult ReadXmlActivities(const std::vector<char>& bytes) {
    RootDispatch dispatch;
    std::u16string failure = ParseXml(std::string_view(bytes.data(), bytes.size()), dispatch);
    if (!failure.empty()) {
        return ActivityReadResult::Failed(std::move(failure));
    }
    return dispatch.Finish();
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
