#pragma once

// Personal records worked out from `fellstride-cli list` alone, with nothing
// of the program's records code: the entries' exact distances and durations
// come from one listing with distances as entered, the texts the Log Screen
// shows from a second listing with the settings under test, and weeks from
// std::chrono's calendar.

#include "CliRun.h"

#include <string>
#include <vector>

namespace fellstride::test {

using CsvRows = std::vector<std::vector<std::string>>;

// RFC 4180 rows, fields unquoted.
CsvRows ParseCsv(const std::string& text);

// The rows `records` must print for the file with these SECTION/KEY=VALUE
// settings and, when not empty, this activity: header first.
CsvRows RecordsFromList(const CliSandbox& sandbox, const std::string& file,
                        const std::vector<std::string>& settings, const std::string& activity);

} // namespace fellstride::test
