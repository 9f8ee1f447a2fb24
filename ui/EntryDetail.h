#pragma once

// The entry detail screen: one entry as sentences, stepping through the rows of
// the Log Screen.

#include "ui/Command.h"

#include <functional>
#include <optional>

class QWidget;

namespace fellstride {

struct LogContext;

// Shows row (0 to lastRow) and lets the user step; on return row is the row shown
// last. Returns Command::ModifyShownEntry, DeleteShownEntry (already confirmed) or
// DuplicateShownEntry for the view to carry out on that row, or nothing. While
// the log is read-only the commands that change it are disabled.
std::optional<Command> RunEntryDetail(QWidget* owner, const LogContext& log, bool readOnly,
                                      int lastRow,
                                      const std::function<int(int row)>& recordIndexOfRow,
                                      int& row);

} // namespace fellstride
