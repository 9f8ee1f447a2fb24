#pragma once

// Splits CSV text (RFC 4180, UTF-8, rows ended by LF or CR LF) into rows of
// fields, each row with the line it starts on. A quoted field may hold
// commas, doubled quotes and line breaks.

#include <string>
#include <string_view>
#include <vector>

namespace fellstride::import {

struct CsvRow {
    int line = 0;
    std::vector<std::u16string> fields;
};

struct CsvSplit {
    std::vector<CsvRow> rows;
    // Set when the text ends inside a quoted field; the rows before it stand.
    int unterminatedQuoteLine = 0;
};

CsvSplit SplitCsv(std::string_view text);

} // namespace fellstride::import
