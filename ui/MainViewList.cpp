// Filling the Log Screen and choosing its columns.

#include "ui/CMainView.h"

#include "model/ColumnLayout.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/CLogListCtrl.h"
#include "ui/CSummaryDlg.h"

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
        m_wndLogList->MarkRow(row);
    }
}

} // namespace fellstride
