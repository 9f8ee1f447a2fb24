#pragma once

// The entry detail screen: one entry as sentences, stepping through the rows of
// the Log Screen.

#include <functional>

class QWidget;

namespace fellstride {

struct LogContext;

// Shows row (0 to lastRow) and lets the user step; on return row is the row shown
// last. Returns res::kCmdModifyEntry, res::kCmdDeleteEntry (already confirmed) or
// res::kCmdCreateDuplicate for the view to carry out, or 0.
int RunEntryDetail(QWidget* owner, const LogContext& log, int lastRow,
                   const std::function<int(int row)>& recordIndexOfRow, int& row);

} // namespace fellstride
