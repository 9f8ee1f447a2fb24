// Watching the data file: when another program (a sync tool) replaces it
// while nothing here waits to be saved, the log is read again and the
// Log Screen keeps its selection and scroll position.

#include "ui/CMainView.h"

#include "ui/CLogListCtrl.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QScrollBar>

namespace fellstride {

// A rename over the file ends the watch on it, so the watch is set up again
// after every change, and the folder is watched to see the new file arrive.
void CMainView::WatchDataFile() {
    if (m_pWatcher == nullptr) {
        m_pWatcher = new QFileSystemWatcher(this);
        connect(m_pWatcher, &QFileSystemWatcher::fileChanged, this, &CMainView::OnDataFileChanged);
        connect(m_pWatcher, &QFileSystemWatcher::directoryChanged, this,
                &CMainView::OnDataFileChanged);
    }
    if (!m_pWatcher->files().isEmpty()) {
        m_pWatcher->removePaths(m_pWatcher->files());
    }
    if (!m_pWatcher->directories().isEmpty()) {
        m_pWatcher->removePaths(m_pWatcher->directories());
    }
    const QFileInfo file(QString::fromStdU16String(m_log.FilePath()));
    if (file.exists()) {
        m_pWatcher->addPath(file.absoluteFilePath());
    }
    if (file.absoluteDir().exists()) {
        m_pWatcher->addPath(file.absolutePath());
    }
}

void CMainView::OnDataFileChanged() {
    WatchDataFile();
    // A change waiting to be saved is merged by that save instead.
    if (!HasLog() || m_bModified || IsReadOnly() || !m_log.ChangedOnDisk()) {
        return;
    }
    const int selected = RecordIndexOfRow(-1);
    const std::uint32_t selectedId = selected >= 0 ? m_log.RecordIdAt(selected) : 0;
    const int scroll = m_wndLogList->verticalScrollBar()->value();
    if (!m_log.ReloadFromDisk().Ok()) {
        return; // not complete yet: its next change brings another notice
    }
    FillLogList();
    const int position = selectedId != 0 ? m_log.PositionOfRecordId(selectedId) : -1;
    if (const int row = m_wndLogList->Model().RowOfRecord(position); position >= 0 && row >= 0) {
        m_wndLogList->SelectRow(row);
    }
    m_wndLogList->verticalScrollBar()->setValue(scroll);
    UpdateTitle();
    // Until the next refill of the Log Screen, the status line says so.
    m_pStatusLine->setText(m_pStatusLine->text() + QStringLiteral("  ") +
                           QStringLiteral("The data file was changed by another program and "
                                          "has been read again."));
}

} // namespace fellstride
