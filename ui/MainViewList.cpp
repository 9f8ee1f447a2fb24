// Filling the Log Screen and choosing its columns.

#include "ui/MainView.h"

#include "model/ColumnLayout.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/FilterCommands.h"
#include "ui/LogStatus.h"
#include "ui/LogView.h"
#include "ui/SummaryView.h"

#include <QLabel>

namespace fellstride {

void MainView::FillLogList() {
    if (m_summaryView != nullptr && m_summaryView->isVisible()) {
        m_summaryView->RefreshSummary();
    }
    m_logView->hide();
    m_logView->Model().Refill(&Log(), m_filters, &m_prefs);
    if (m_viewMode == ViewMode::LogScreen) {
        m_logView->show();
        m_logView->setFocus();
    }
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

void MainView::UpdateStatusLine() {
    const int total = HasLog() ? Log().RecordCount() : 0;
    const LogStatus status = DescribeLogStatus(ActiveFilterNames(Context()),
                                               m_logView->Model().rowCount(), total, HasLog());
    m_statusLine->setText(status.line);
    m_logView->SetEmptyHint(status.emptyHint);
}

void MainView::BuildColumns() {
    ColumnLayout layout =
        BuildColumnLayout(m_settings, Log().HasProgramBlock() ? &Log().AppInfo() : nullptr);
    if (layout.warningDue) {
        AppPrompts().Message(this, ToTranslatedQString("ColumnLayout", kColumnsDisabledWarning),
                             ToQString(kDisplayName), Prompts::Icon::Information,
                             Prompts::Buttons::Ok);
    }
    m_logView->SetColumns(std::move(layout.columns));
}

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

void MainView::SelectRecordRow(int recordIndex) {
    const int row = m_logView->Model().RowOfRecord(recordIndex);
    if (row >= 0) {
        m_logView->SelectRow(row);
    }
}

} // namespace fellstride
