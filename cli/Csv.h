#pragma once

// CSV rows (RFC 4180) in UTF-8, each ended by LF. A field holding a comma,
// a double quote, CR or LF is quoted, with its double quotes doubled.

#include <string>
#include <vector>

namespace fellstride::cli {

void AppendCsvRow(std::string& out, const std::vector<std::u16string>& fields);

} // namespace fellstride::cli
