// When another program (a sync tool) replaces the data file while nothing
// here waits to be saved, the session reads it again and the Log Screen
// keeps its selection and scroll position.

#include "ui/MainView.h"

#include "platform/settings/QtText.h"
#include "ui/LogView.h"

#include <QLabel>
#include <QScrollBar>
#include <QUndoStack>

namespace fellstride {

void MainView::OnDataFileChanged() {
    const int selected = RecordIndexOfRow(-1);
    const std::uint32_t selectedId = selected >= 0 ? Log().RecordIdAt(selected) : 0;
    const int scroll = m_logView->verticalScrollBar()->value();
    const SessionResult reloaded = m_session.ReloadIfChanged();
    if (reloaded.outcome != SessionOutcome::Reloaded) {
        return;
    }
    // The other program's version replaced ours; our steps no longer fit it.
    m_undoStack->clear();
    FillLogList();
    const int position = selectedId != 0 ? Log().PositionOfRecordId(selectedId) : -1;
    if (const int row = m_logView->Model().RowOfRecord(position); position >= 0 && row >= 0) {
        m_logView->SelectRow(row);
    }
    m_logView->verticalScrollBar()->setValue(scroll);
    UpdateTitle();
    ShowNotice(ToQString(reloaded.message));
}

} // namespace fellstride
