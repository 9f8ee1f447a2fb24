/*
 * Picks the reader of an activity file from its bytes alone. The FIT header test runs first, both
 * in IsActivityFile and in ReadActivityFile. Anything else whose first non-blank byte is '<' goes
 * to the XML parser with a RootDispatch as handler. RootDispatch makes a GPX or TCX reader from
 * the root element, forwards every element below the root to it, and its Finish asks that reader
 * for the result, or fails when no reader was made. A parse failure is returned before Finish is
 * asked.
 */
#include "import/ActivityFileReader.h"

#include "import/FitReader.h"
#include "import/GpxReader.h"
#include "import/TcxReader.h"
#include "import/XmlParser.h"

#include <memory>

namespace fellstride::import {

namespace {

const std::uint8_t* Bytes(const std::vector<char>& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Skips whitespace and the bytes of a UTF-8 byte order mark, in any order, and answers by the
// first other byte; empty or all-skipped input is not XML.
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
        // Only the root chooses the reader, and the root itself is never forwarded; under an
        // unknown root nothing is forwarded at all.
        if (m_depth++ == 0) {
            if (GpxReader::IsRoot(name)) {
                m_reader = std::make_unique<GpxReader>();
            } else if (TcxReader::IsRoot(name)) {
                m_reader = std::make_unique<TcxReader>();
            }
        } else if (m_reader) {
            m_reader->StartElement(name, attributes);
        }
    }
    void EndElement(const XmlName& name, std::string_view text) override {
        // Decrementing before the check keeps the root's own end from being forwarded, matching
        // StartElement.
        if (--m_depth > 0 && m_reader) {
            m_reader->EndElement(name, text);
        }
    }
    ActivityReadResult Finish() {
        return m_reader ? m_reader->Finish()
                        : ActivityReadResult::Failed(
                              FS_TR("Import", "an XML file that is neither GPX nor TCX"));
    }

private:
    int m_depth = 0;
    std::unique_ptr<ActivityXmlReader> m_reader;
};

ActivityReadResult ReadXmlActivities(const std::vector<char>& bytes) {
    RootDispatch dispatch;
    UserText failure = ParseXml(std::string_view(bytes.data(), bytes.size()), dispatch);
    if (!failure.IsEmpty()) {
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
