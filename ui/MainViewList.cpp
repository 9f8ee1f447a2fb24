// Filling the Log Screen and choosing its columns.

#include "ui/MainView.h"
#include "ui/ProgramWords.h"

#include "model/ColumnLayout.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/FilterCommands.h"
#include "ui/LogStatus.h"
#include "ui/LogView.h"

#include <QFile>
#include <QFileInfo>

#include <QLabel>

#include <algorithm>

namespace fellstride {

// Other screens are refreshed from the log, while the list is hidden during the refill and shown
// again only on the Log Screen. After sorting, the last row is selected, so callers that need a
// particular row reselect it afterwards. The status line is rewritten, which drops any ShowNotice
// text.
void MainView::FillLogList() {
    if (m_viewMode != ViewMode::LogScreen) {
        RefreshScreen(m_viewMode);
    }
    m_logView->hide();
    m_logView->Model().Refill(&Log(), m_filters, &m_prefs);
    if (m_viewMode == ViewMode::LogScreen) {
        m_logView->show();
    }
    FocusShownScreen();
    m_logView->SortRows();
    const int rows = m_logView->Model().rowCount();
    if (rows > 0) {
        m_logView->SelectRow(rows - 1);
    }
    UpdateStatusLine();
}

void MainView::SaveColumnWidths() const {
    m_logView->SaveColumnWidths();
}

// The status line compares the rows shown with all records (0 without a log) and names the data
// file, noting whether it still exists on disk.
void MainView::UpdateStatusLine() {
    const int total = HasLog() ? Log().RecordCount() : 0;
    const QString path = QFile::decodeName(QByteArray::fromStdString(m_session.Path()));
    const LogStatus status =
        DescribeLogStatus(ActiveFilterNames(Context()), m_logView->Model().rowCount(), total,
                          HasLog(), path, QFileInfo::exists(path));
    m_statusLine->setText(status.line);
    m_logView->SetEmptyHint(status.emptyHint);
}

void MainView::ShowNotice(const QString& notice) {
    // Until the next refill of the Log Screen, the status line says it.
    m_statusLine->setText(m_statusLine->text() + QStringLiteral("  ") + notice);
}

// Only columns that were not already in m_droppedColumns are named. If {A} was dropped before and
// {A,B} is dropped now, only B is named. The first build names none.
void MainView::BuildColumns() {
    ColumnLayout layout =
        BuildColumnLayout(m_settings, Log().HasProgramBlock() ? &Log().AppInfo() : nullptr);
    // Said once, when a column goes: not at every start, file switch or OK.
    QStringList removed;
    for (const LogColumnId id : layout.dropped) {
        if (std::find(m_droppedColumns.begin(), m_droppedColumns.end(), id) ==
            m_droppedColumns.end()) {
            const auto& column = LogColumns()[static_cast<std::size_t>(id)];
            removed.append(LogColumnTitle(id, column.title));
        }
    }
    if (m_columnsBuilt && !removed.isEmpty()) {
        const QString text =
            removed.size() == 1
                ? tr("The Log View no longer shows the %1 column, as its field is no longer "
                     "recorded under the Data Entry preferences.")
                : tr("The Log View no longer shows the columns %1, as their fields are no longer "
                     "recorded under the Data Entry preferences.");
        AppPrompts().Message(this, text.arg(removed.join(QStringLiteral(", "))),
                             ToQString(kDisplayName), Prompts::Icon::Information,
                             Prompts::Buttons::Ok);
    }
    m_droppedColumns = std::move(layout.dropped);
    m_columnsBuilt = true;
    m_logView->SetColumns(std::move(layout.columns));
}

// Row -1 means the selected row and returns -1 when nothing is selected. Any other row outside the
// model gives record 0: with 5 rows, row 7 returns 0.
int MainView::RecordIndexOfRow(int row) const {
    if (row == -1) {
        row = m_logView->SelectedRow();
        if (row == -1) {
            return -1;
        }
    }
    if (row < 0 || row >= m_logView->Model().rowCount()) {
        return 0;
    }
    return m_logView->Model().RecordIndexOfRow(row);
}

// A record the filters hide has no row, so the selection stays as it was.
void MainView::SelectRecordRow(int recordIndex) {
    const int row = m_logView->Model().RowOfRecord(recordIndex);
    if (row >= 0) {
        m_logView->SelectRow(row);
    }
}

} // namespace fellstride
