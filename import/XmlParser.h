#pragma once

// One pass over a whole XML document in memory, on pugixml: the handler
// hears each element's start with its attributes and each element's end with
// the text it held, in document order. Names arrive split into namespace URI
// and local name, whatever prefix the file chose. Text is UTF-8, whatever the
// file's encoding (UTF-8, UTF-16, UTF-32, ISO-8859-1 or Windows-1252).
//
// pugixml checks what matters for reading (every tag closed in order, one
// root element) and forgives what does not (an undeclared entity), and it
// never expands DTD entities, so no file can blow up in memory.

#include "import/ImportedActivity.h"

#include <string>
#include <string_view>

namespace pugi {
struct xml_attribute_struct;
} // namespace pugi

namespace fellstride::import {

struct XmlName {
    std::string_view space; // the namespace URI; empty for none
    std::string_view local;
};

class XmlAttributes {
public:
    explicit XmlAttributes(pugi::xml_attribute_struct* first) : m_first(first) {}
    // The value of the attribute without prefix of that name; empty when the
    // element has none.
    std::string_view Value(std::string_view name) const;

private:
    pugi::xml_attribute_struct* m_first;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void StartElement(const XmlName& name, const XmlAttributes& attributes) = 0;
    // text: the element's own text before any child element, as the file has
    // it (blanks included).
    virtual void EndElement(const XmlName& name, std::string_view text) = 0;
};

// A reader of one kind of activity file: it hears the elements inside the
// root and then tells what they held.
class ActivityXmlReader : public XmlHandler {
public:
    virtual ActivityReadResult Finish() = 0;
};

// Passes the document to the handler. Empty when it was read; else "damaged
// XML at line 3: <the parser's message>", and the handler has heard nothing.
UserText ParseXml(std::string_view document, XmlHandler& handler);

// Text without the blanks XML allows around it.
std::string_view TrimXmlSpace(std::string_view text);

} // namespace fellstride::import
