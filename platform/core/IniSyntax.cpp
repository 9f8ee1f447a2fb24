#include "platform/core/IniSyntax.h"

#include "platform/core/Utf8.h"

#include <vector>

namespace fellstride {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// One logical line: a line continued by a backslash or a quoted newline is
// one line; a comment ends it.
struct IniLine {
    std::string_view text;
    std::size_t equals = kNone; // the first '=' outside quotes
};

bool IsLineBreak(char ch) {
    return ch == '\n' || ch == '\r';
}

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || IsLineBreak(ch);
}

// Reads the line starting at pos; false at the end of the text.
bool NextLine(std::string_view data, std::size_t& pos, IniLine& line) {
    std::size_t start = pos;
    while (start < data.size() && IsBlank(data[start])) {
        ++start;
    }
    std::size_t equals = kNone;
    bool inQuotes = false;
    std::size_t i = start;
    bool ended = false;
    while (i < data.size() && !ended) {
        const char ch = data[i++];
        const bool atStart = i == start + 1;
        switch (ch) {
        case '=':
            equals = (!inQuotes && equals == kNone) ? i - 1 : equals;
            break;
        case '\n':
        case '\r':
            ended = !inQuotes;
            break;
        case '\\':
            // Whatever follows is escaped, a line break (CR LF either way) too.
            if (i < data.size()) {
                const char next = data[i++];
                if (i < data.size() && IsLineBreak(next) && IsLineBreak(data[i]) &&
                    data[i] != next) {
                    ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (atStart) {
                // A comment line, and the blanks after it.
                while (i < data.size() && !IsLineBreak(data[i])) {
                    ++i;
                }
                while (i < data.size() && IsBlank(data[i])) {
                    ++i;
                }
                start = i;
            } else if (!inQuotes) {
                ended = true;
            }
            break;
        default:
            break;
        }
    }
    if (ended) {
        --i;
    }
    pos = i;
    line.text = data.substr(start, i - start);
    line.equals = equals == kNone ? kNone : equals - start;
    return !line.text.empty();
}

int HexDigit(char16_t ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// A section or key name: '\' stands for '/', %XX and %UXXXX for one UTF-16
// unit; a '%' not followed by enough hex digits stays as it is.
std::u16string UnescapeKey(std::string_view raw) {
    const std::u16string text = FromUtf8(raw);
    std::u16string key;
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t ch = text[i];
        if (ch == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        const std::size_t first =
            (ch == u'%' && i + 1 < text.size() && text[i + 1] == u'U') ? i + 2 : i + 1;
        const std::size_t digits = first == i + 2 ? 4 : 2;
        unsigned value = 0;
        bool escaped = ch == u'%' && first + digits <= text.size();
        for (std::size_t d = first; escaped && d < first + digits; ++d) {
            const int digit = HexDigit(text[d]);
            escaped = digit >= 0;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        key += escaped ? static_cast<char16_t>(value) : ch;
        i = escaped ? first + digits : i + 1;
    }
    return key;
}

char SimpleEscape(char ch) {
    switch (ch) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return ch;
    default:
        return 0;
    }
}

// The value text with quotes and escapes taken out, and its items when
// unquoted commas made it a list.
class ValueReader {
public:
    explicit ValueReader(std::string_view raw) : m_raw(raw) {}

    // The items (one when the value is no list).
    std::vector<std::u16string> Read() {
        SkipSpaces();
        while (m_pos < m_raw.size()) {
            const char ch = m_raw[m_pos];
            if (ch == '\\') {
                if (!Escape()) {
                    return Finish(false); // a backslash at the very end
                }
            } else if (ch == '"') {
                ++m_pos;
                m_quoted = true;
                m_inQuotes = !m_inQuotes;
                if (!m_inQuotes) {
                    SkipSpaces();
                }
            } else if (ch == ',' && !m_inQuotes) {
                ++m_pos;
                EndItem(true);
                SkipSpaces();
            } else {
                Plain();
            }
        }
        return Finish(true);
    }

private:
    void SkipSpaces() {
        while (m_pos < m_raw.size() && (m_raw[m_pos] == ' ' || m_raw[m_pos] == '\t')) {
            ++m_pos;
        }
        m_keep = m_item.size();
    }

    // A run of text up to the next backslash, quote or comma.
    void Plain() {
        std::size_t end = m_pos + 1;
        while (end < m_raw.size() && m_raw[end] != '\\' && m_raw[end] != '"' && m_raw[end] != ',') {
            ++end;
        }
        m_item += FromUtf8(m_raw.substr(m_pos, end - m_pos));
        m_pos = end;
    }

    // Digits of base 8 or 16 after \ or \x, as one UTF-16 unit.
    void Number(unsigned base) {
        unsigned value = 0;
        while (m_pos < m_raw.size()) {
            const int digit = HexDigit(static_cast<unsigned char>(m_raw[m_pos]));
            if (digit < 0 || static_cast<unsigned>(digit) >= base) {
                break;
            }
            value = value * base + static_cast<unsigned>(digit);
            ++m_pos;
        }
        m_item += static_cast<char16_t>(value & 0xFFFF);
    }

    // False when the backslash ends the text. An unknown escape is dropped.
    bool Escape() {
        ++m_pos;
        if (m_pos >= m_raw.size()) {
            return false;
        }
        const char ch = m_raw[m_pos++];
        if (const char simple = SimpleEscape(ch)) {
            m_item += static_cast<char16_t>(simple);
        } else if (ch == 'x') {
            if (m_pos >= m_raw.size()) {
                return false;
            }
            if (HexDigit(static_cast<unsigned char>(m_raw[m_pos])) >= 0) {
                Number(16);
            }
        } else if (ch >= '0' && ch <= '7') {
            --m_pos;
            Number(8);
        } else if (IsLineBreak(ch) && m_pos < m_raw.size() && IsLineBreak(m_raw[m_pos]) &&
                   m_raw[m_pos] != ch) {
            ++m_pos;
        }
        m_keep = m_item.size();
        return true;
    }

    // Trailing blanks of an unquoted item are not part of it.
    void EndItem(bool trim) {
        if (trim && !m_quoted) {
            while (m_item.size() > m_keep && (m_item.back() == u' ' || m_item.back() == u'\t')) {
                m_item.pop_back();
            }
        }
        m_items.push_back(std::move(m_item));
        m_item.clear();
        m_quoted = false;
    }

    std::vector<std::u16string> Finish(bool trim) {
        EndItem(trim);
        return std::move(m_items);
    }

    std::string_view m_raw;
    std::size_t m_pos = 0;
    std::u16string m_item;
    std::size_t m_keep = 0; // blanks before here were escaped or quoted
    bool m_quoted = false;
    bool m_inQuotes = false;
    std::vector<std::u16string> m_items;
};

// A typed value: "@Type(...)" of the kinds QSettings writes, or "@Invalid()".
bool IsTypedValue(std::u16string_view text) {
    static constexpr std::u16string_view kTypes[] = {u"@ByteArray(", u"@Variant(", u"@DateTime(",
                                                     u"@Rect(",      u"@Size(",    u"@Point("};
    if (text == u"@Invalid()") {
        return true;
    }
    if (!text.ends_with(u')')) {
        return false;
    }
    for (std::u16string_view type : kTypes) {
        if (text.starts_with(type)) {
            return true;
        }
    }
    return false;
}

// One item as text: "@@" stands for a leading '@'; typed values are no text.
std::optional<std::u16string> ItemText(std::u16string item) {
    if (item.starts_with(u"@@")) {
        return item.substr(1);
    }
    if (IsTypedValue(item)) {
        return std::nullopt;
    }
    return item;
}

// A list reads as its items joined by ", ", as the program reads a value a
// user typed with commas; an item of another kind makes the whole no text.
std::optional<std::u16string> ValueText(std::string_view raw) {
    std::vector<std::u16string> items = ValueReader(raw).Read();
    if (items.size() == 1) {
        return ItemText(std::move(items.front()));
    }
    std::u16string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].starts_with(u'@') && !items[i].starts_with(u"@@")) {
            return std::nullopt;
        }
        joined += i == 0 ? u"" : u", ";
        joined += ItemText(std::move(items[i])).value_or(u"");
    }
    return joined;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if ((ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch) != lower[i]) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == kNone) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The prefix a section gives its keys: "" for [General], "General/" for
// [%General], else the unescaped name and '/'.
std::u16string SectionPrefix(std::string_view header) {
    const std::size_t close = header.find(']');
    const std::string_view name =
        Trimmed(close == kNone ? header.substr(1) : header.substr(1, close - 1));
    if (EqualsIgnoringCase(name, "general")) {
        return {};
    }
    if (EqualsIgnoringCase(name, "%general")) {
        return FromUtf8(name.substr(1)) + u'/';
    }
    return UnescapeKey(name) + u'/';
}

} // namespace

IniValues ParseIniText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    IniValues values;
    std::u16string prefix;
    std::size_t pos = 0;
    IniLine line;
    while (NextLine(text, pos, line)) {
        if (line.text.front() == '[') {
            prefix = SectionPrefix(line.text);
            continue;
        }
        if (line.equals == kNone) {
            continue;
        }
        std::string_view key = line.text.substr(0, line.equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) {
            key.remove_suffix(1);
        }
        values.insert_or_assign(prefix + UnescapeKey(key),
                                ValueText(line.text.substr(line.equals + 1)));
    }
    return values;
}

} // namespace fellstride
