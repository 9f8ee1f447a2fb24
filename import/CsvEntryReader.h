#pragma once

// Reads the CSV that the program's export and "fellstride-cli list" write
// back into entries. Each column found in the header is read back from the
// text it shows; Entry, Pace and Calories are computed and so skipped. The
// order of numeric dates is worked out from every row. A
// header it cannot map and a row it cannot read are reported by line number;
// such a row adds nothing, the others still do.

#include "import/ImportedEntry.h"
#include "platform/core/UserText.h"

#include <string>
#include <string_view>
#include <vector>

namespace fellstride {
struct AppInfoBlock;
struct DisplayPrefs;
} // namespace fellstride

namespace fellstride::import {

struct LineProblem {
    int line = 0;
    UserText reason;
};

struct CsvReadResult {
    // False when the header names none of the Log Screen's columns: the text
    // is not such a CSV at all.
    bool recognised = false;
    std::vector<ImportedEntry> entries;
    std::vector<LineProblem> problems;
    // Rows that added nothing: each has its problem.
    int refusedRows = 0;
    // Set when the file as a whole cannot be read (no Date column, dates that
    // contradict each other).
    UserText failure;
    // What the reader chose where the file could not tell (the order of
    // numeric dates); empty when nothing was chosen.
    UserText note;
};

// The entries point at appInfo and prefs, which must outlive them.
CsvReadResult ReadCsvEntries(std::string_view text, const AppInfoBlock& appInfo,
                             const DisplayPrefs& prefs);

} // namespace fellstride::import
