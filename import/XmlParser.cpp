/*
 * ParseXml reads the declared encoding and converts Windows-1252 to UTF-8 itself. It loads the
 * text with pugixml and requires exactly one root element. Walk then sends the handler a
 * StartElement and an EndElement for each element in document order, with names resolved through
 * the xmlns bindings in scope. Namespaces keeps those bindings as views into the parsed document,
 * which outlives the walk.
 */
#include "import/XmlParser.h"

#include "platform/core/AnsiText.h"
#include "platform/core/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace fellstride::import {

namespace {

constexpr std::string_view kXmlnsPrefix = "xmlns:";

// ASCII letters compare without case and lengths must match, so "CP1252" equals "cp1252".
bool SameEncodingName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The encoding the XML declaration names; empty without one.
std::string_view DeclaredEncoding(std::string_view document) {
    if (!document.starts_with("<?xml")) {
        return {};
    }
    // Only text before "?>" is searched. Without "?>", find gives npos and the whole document is
    // searched.
    const std::string_view declaration = document.substr(0, document.find("?>"));
    const std::size_t key = declaration.find("encoding");
    // When key is npos this search also gives npos, so the one check covers both. In
    // encoding='cp1252' the closing quote must match the opening one, giving "cp1252".
    const std::size_t open = declaration.find_first_of("\"'", key);
    if (key == std::string_view::npos || open == std::string_view::npos) {
        return {};
    }
    const std::size_t close = declaration.find(declaration[open], open + 1);
    return close == std::string_view::npos ? std::string_view()
                                           : declaration.substr(open + 1, close - open - 1);
}

// Windows-1252, which pugixml lacks and older exports declare, as UTF-8.
std::string Windows1252ToUtf8(std::string_view document) {
    // Each byte becomes exactly one UTF-16 unit, so the sizes match.
    std::u16string wide(document.size(), u'\0');
    std::transform(document.begin(), document.end(), wide.begin(),
                   [](char c) { return AnsiByteToWide(static_cast<unsigned char>(c)); });
    return ToUtf8(wide);
}

UserText Damaged(std::string_view document, std::ptrdiff_t offset, UserText what) {
    // The offset is clamped into the document. The line is 1 plus the newlines before it, so an
    // offset on the first line gives 1.
    const auto end = document.begin() + std::clamp<std::ptrdiff_t>(offset, 0, document.size());
    const auto line = 1 + std::count(document.begin(), end, '\n');
    return FS_TR("Import", "damaged XML at line %1: %2").Arg(line).Arg(std::move(what));
}

// Namespace prefixes in scope, innermost last; "" is the default namespace.
class Namespaces {
public:
    std::size_t Depth() const { return m_bindings.size(); }
    void Declare(const pugi::xml_node& element) {
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // pugixml gives "" for a missing name, so [0] is then '\0' and the attribute is
            // skipped.
            if (attribute.name()[0] != 'x') {
                continue; // most attributes, quickly
            }
            const std::string_view name = attribute.name();
            if (name == "xmlns") {
                // Later declarations sit later in the vector, and Resolve searches from the back,
                // so the innermost binding wins.
                m_bindings.push_back({{}, attribute.value()});
            } else if (name.starts_with(kXmlnsPrefix)) {
                m_bindings.push_back({name.substr(kXmlnsPrefix.size()), attribute.value()});
            }
        }
    }
    void Leave(std::size_t depth) { m_bindings.resize(depth); }
    // "tcx:Lap" looks up prefix "tcx" and an unprefixed name looks up ""; with no binding, the
    // namespace is empty.
    XmlName Resolve(std::string_view qualified) const {
        const std::size_t colon = qualified.find(':');
        const std::string_view prefix =
            colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
        const std::string_view local =
            colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
        for (auto binding = m_bindings.rbegin(); binding != m_bindings.rend(); ++binding) {
            if (binding->first == prefix) {
                return {binding->second, local};
            }
        }
        return {{}, local};
    }

private:
    std::vector<std::pair<std::string_view, std::string_view>> m_bindings;
};

// Walks the elements in document order without recursion, so that no depth
// of nesting can exhaust the stack.
void Walk(const pugi::xml_node& root, XmlHandler& handler) {
    struct Open {
        pugi::xml_node element;
        // The binding count before the element's own xmlns attributes; Leave returns to it when
        // the element closes.
        std::size_t outerBindings;
    };
    Namespaces namespaces;
    std::vector<Open> open;
    pugi::xml_node next = root;
    while (next || !open.empty()) {
        if (next) {
            if (next.type() == pugi::node_element) {
                open.push_back({next, namespaces.Depth()});
                // Declaring before resolving lets an element's own xmlns apply to its own name.
                namespaces.Declare(next);
                handler.StartElement(namespaces.Resolve(next.name()),
                                     XmlAttributes(next.first_attribute().internal_object()));
                next = next.first_child();
            } else {
                // Text, comments and other non-element nodes are stepped over. Text still reaches
                // the handler through text() when its element closes.
                next = next.next_sibling();
            }
            continue;
        }
        const Open closing = open.back();
        open.pop_back();
        // pugixml's text() gives the first text or CDATA child, or "" for an element holding only
        // elements.
        handler.EndElement(namespaces.Resolve(closing.element.name()),
                           closing.element.text().get());
        namespaces.Leave(closing.outerBindings);
        // Once the root closes, open is empty and the walk ends without visiting the root's
        // siblings.
        next = open.empty() ? pugi::xml_node() : closing.element.next_sibling();
    }
}

} // namespace

// Linear scan matching the full name, prefix included. A missing attribute gives an empty view.
std::string_view XmlAttributes::Value(std::string_view name) const {
    for (pugi::xml_attribute attribute(m_first); attribute;
         attribute = attribute.next_attribute()) {
        if (name == attribute.name()) {
            return attribute.value();
        }
    }
    return {};
}

UserText ParseXml(std::string_view document, XmlHandler& handler) {
    const std::string_view encoding = DeclaredEncoding(document);
    const bool windows1252 =
        SameEncodingName(encoding, "windows-1252") || SameEncodingName(encoding, "cp1252");
    // converted must live as long as text, which points into it during the parse.
    const std::string converted = windows1252 ? Windows1252ToUtf8(document) : std::string();
    const std::string_view text = windows1252 ? std::string_view(converted) : document;

    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        parsed.load_buffer(text.data(), text.size(), pugi::parse_default,
                           windows1252 ? pugi::encoding_utf8 : pugi::encoding_auto);
    if (!result) {
        // The parser's own words, in English.
        return Damaged(text, result.offset, UserText::Plain(FromUtf8(result.description())));
    }
    pugi::xml_node root;
    // Only top-level elements are counted, so comments and processing instructions around the root
    // are allowed.
    for (const pugi::xml_node& node : parsed.children()) {
        if (node.type() == pugi::node_element) {
            if (root) {
                return Damaged(text, node.offset_debug(),
                               FS_TR("Import", "more than one root element"));
            }
            root = node;
        }
    }
    // Without any element, root is null and Walk makes no calls, so the handler sees nothing and
    // no error is returned.
    Walk(root, handler);
    return {};
}

std::string_view TrimXmlSpace(std::string_view text) {
    // Only XML's four blank characters count. "  152 \n" gives "152", and all blanks give empty.
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace fellstride::import
