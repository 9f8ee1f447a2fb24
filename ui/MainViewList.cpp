// Filling the Log Screen and choosing its columns.

#include "ui/CMainView.h"

#include "model/ColumnLayout.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/CLogListCtrl.h"
#include "ui/CSummaryDlg.h"
#include "ui/FilterCommands.h"
#include "ui/LogStatus.h"

#include <QLabel>

namespace fellstride {

void CMainView::FillLogList() {
    if (m_wndSummary != nullptr && m_wndSummary->isVisible()) {
        m_wndSummary->RefreshSummary();
    }
    m_wndLogList->hide();
    m_wndLogList->Model().Refill(&m_log, m_filters, &m_prefs);
    if (m_nViewMode == ViewMode::LogScreen) {
        m_wndLogList->show();
        m_wndLogList->setFocus();
    }
    m_wndLogList->SortRows();
    const int rows = m_wndLogList->Model().rowCount();
    if (rows > 0) {
        m_wndLogList->SelectRow(rows - 1);
    }
    UpdateStatusLine();
}

void CMainView::SaveColumnWidths() const {
    m_wndLogList->SaveColumnWidths();
}

void CMainView::UpdateStatusLine() {
    const int total = HasLog() ? m_log.RecordCount() : 0;
    const LogStatus status = DescribeLogStatus(ActiveFilterNames(Context()),
                                               m_wndLogList->Model().rowCount(), total, HasLog());
    m_pStatusLine->setText(status.line);
    m_wndLogList->SetEmptyHint(status.emptyHint);
}

void CMainView::BuildColumns() {
    ColumnLayout layout =
        BuildColumnLayout(m_settings, m_log.HasProgramBlock() ? &m_log.AppInfo() : nullptr);
    if (layout.warningDue) {
        AppPrompts().Message(this, ToQString(kColumnsDisabledWarning), ToQString(kDisplayName),
                             Prompts::Icon::Information, Prompts::Buttons::Ok);
    }
    m_wndLogList->SetColumns(std::move(layout.columns));
}

int CMainView::RecordIndexOfRow(int row) const {
    if (row == -1) {
        row = m_wndLogList->SelectedRow();
        if (row == -1) {
            return -1;
        }
    }
    if (row < 0 || row >= m_wndLogList->Model().rowCount()) {
        return 0;
    }
    return m_wndLogList->Model().RecordIndexOfRow(row);
}

void CMainView::SelectRecordRow(int recordIndex) {
    const int row = m_wndLogList->Model().RowOfRecord(recordIndex);
    if (row >= 0) {
        m_wndLogList->SelectRow(row);
    }
}

} // namespace fellstride
