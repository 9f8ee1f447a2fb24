/*
 * AppendCsvRow joins the fields with commas after AppendField has turned each UTF-16 field into
 * UTF-8, quoting only the fields that need it, and ends the row with LF.
 */
#include "cli/Csv.h"

#include "platform/core/Utf8.h"

namespace fellstride::cli {

namespace {

void AppendField(std::string& out, const std::u16string& field) {
    const std::string text = ToUtf8(field);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // Each double quote is written twice inside the quotes, so the field say "x" comes out as
        // "say ""x""".
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace

void AppendCsvRow(std::string& out, const std::vector<std::u16string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, fields[i]);
    }
    out += '\n';
}

} // namespace fellstride::cli
