/*
 * Splits CSV text in one pass. SplitCsv makes a Splitter, and its Run skips a leading byte order
 * mark and calls ReadRow until the text ends or a quoted field is left open. ReadRow gathers each
 * field up to a comma or LF, hands quoted parts to ReadQuoted, and converts a field from UTF-8
 * only once it is complete. m_line also counts LFs inside quotes, so each row records the line it
 * began on.
 */
#include "import/CsvRecords.h"

#include "platform/core/Utf8.h"

namespace fellstride::import {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

class Splitter {
public:
    explicit Splitter(std::string_view text) : m_text(text) {}

    CsvSplit Run() {
        // Only a marker at the very start is skipped; the same bytes later in the text stay in
        // their field.
        if (m_text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
            m_pos = kUtf8Bom.size();
        }
        while (m_pos < m_text.size()) {
            if (!ReadRow()) {
                break;
            }
        }
        return std::move(m_split);
    }

private:
    // False when the text ended inside a quoted field.
    bool ReadRow() {
        CsvRow row;
        row.line = m_line;
        std::string field;
        while (true) {
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                ++m_pos;
                if (!ReadQuoted(field)) {
                    m_split.unterminatedQuoteLine = row.line;
                    return false;
                }
            }
            // After a closing quote this loop also appends any text up to the next comma or LF, so
            // "ab"cd reads as abcd; an unquoted field is read wholly here.
            while (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\n') {
                field += m_text[m_pos++];
            }
            // A CR is dropped only where the row ends, so CR LF rows read like LF rows, while a CR
            // before a comma stays in the field.
            if (!field.empty() && field.back() == '\r' &&
                (m_pos >= m_text.size() || m_text[m_pos] == '\n')) {
                field.pop_back();
            }
            row.fields.push_back(FromUtf8(field));
            field.clear();
            // The post-increment consumes the comma or LF. Text ending in LF yields no empty last
            // row, because Run's loop stops at the end of the text.
            if (m_pos >= m_text.size() || m_text[m_pos++] == '\n') {
                break;
            }
        }
        ++m_line;
        m_split.rows.push_back(std::move(row));
        return true;
    }

    bool ReadQuoted(std::string& field) {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    field += '"';
                    ++m_pos;
                    continue;
                }
                return true;
            }
            if (c == '\n') {
                ++m_line;
            }
            field += c;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    CsvSplit m_split;
};

} // namespace

CsvSplit SplitCsv(std::string_view text) {
    return Splitter(text).Run();
}

} // namespace fellstride::import
