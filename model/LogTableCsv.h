#pragma once

// The Log Screen as CSV: a header row of the shown columns, then one row per
// table row in the table's order. "fellstride-cli list" and the window's
// "Export CSV..." both write it, so that one file reads the same either way.

#include "model/ColumnLayout.h"

#include <iosfwd>
#include <vector>

namespace fellstride {

class LogTable;

void WriteLogTableCsv(const LogTable& table, const std::vector<ShownColumn>& columns,
                      std::ostream& out);

} // namespace fellstride
