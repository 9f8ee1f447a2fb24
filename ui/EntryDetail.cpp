#include "ui/EntryDetail.h"

#include "res/CommandIds.h"
#include "ui/EntryDetailDialog.h"

namespace fellstride {

int RunEntryDetail(QWidget* owner, const LogContext& log, int lastRow,
                   const std::function<int(int)>& recordIndexOfRow, int& row) {
    EntryDetailDialog screen(owner, log, recordIndexOfRow);
    screen.ShowRow(row, lastRow);
    const int result = screen.exec();
    row = screen.Row();
    const bool command = result == res::kCmdModifyEntry || result == res::kCmdDeleteEntry ||
                         result == res::kCmdCreateDuplicate;
    return command ? result : 0;
}

} // namespace fellstride
