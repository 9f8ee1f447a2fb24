/*
 * Runs the entry detail screen modally, then hands back through row the row last shown and returns
 * the command the screen ended with, if any.
 */
#include "ui/EntryDetail.h"

#include "ui/EntryDetailDialog.h"

namespace fellstride {

std::optional<Command> RunEntryDetail(QWidget* owner, const LogContext& log, bool readOnly,
                                      int lastRow, const std::function<int(int)>& recordIndexOfRow,
                                      int& row) {
    EntryDetailDialog screen(owner, log, recordIndexOfRow, readOnly);
    screen.ShowRow(row, lastRow);
    screen.exec();
    row = screen.Row();
    return screen.Chosen();
}

} // namespace fellstride
