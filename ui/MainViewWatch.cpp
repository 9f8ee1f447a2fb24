// Watching the data file: when another program (a sync tool) replaces it
// while nothing here waits to be saved, the log is read again and the
// Log Screen keeps its selection and scroll position.

#include "ui/MainView.h"

#include "ui/LogView.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QScrollBar>

namespace fellstride {

// A rename over the file ends the watch on it, so the watch is set up again
// after every change, and the folder is watched to see the new file arrive.
void MainView::WatchDataFile() {
    if (m_watcher == nullptr) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &MainView::OnDataFileChanged);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
                &MainView::OnDataFileChanged);
    }
    if (!m_watcher->files().isEmpty()) {
        m_watcher->removePaths(m_watcher->files());
    }
    if (!m_watcher->directories().isEmpty()) {
        m_watcher->removePaths(m_watcher->directories());
    }
    const QFileInfo file(QString::fromStdU16String(m_log.FilePath()));
    if (file.exists()) {
        m_watcher->addPath(file.absoluteFilePath());
    }
    if (file.absoluteDir().exists()) {
        m_watcher->addPath(file.absolutePath());
    }
}

void MainView::OnDataFileChanged() {
    WatchDataFile();
    // A change waiting to be saved is merged by that save instead.
    if (!HasLog() || m_modified || IsReadOnly() || !m_log.ChangedOnDisk()) {
        return;
    }
    const int selected = RecordIndexOfRow(-1);
    const std::uint32_t selectedId = selected >= 0 ? m_log.RecordIdAt(selected) : 0;
    const int scroll = m_logView->verticalScrollBar()->value();
    if (!m_log.ReloadFromDisk().Ok()) {
        return; // not complete yet: its next change brings another notice
    }
    FillLogList();
    const int position = selectedId != 0 ? m_log.PositionOfRecordId(selectedId) : -1;
    if (const int row = m_logView->Model().RowOfRecord(position); position >= 0 && row >= 0) {
        m_logView->SelectRow(row);
    }
    m_logView->verticalScrollBar()->setValue(scroll);
    UpdateTitle();
    // Until the next refill of the Log Screen, the status line says so.
    m_statusLine->setText(m_statusLine->text() + QStringLiteral("  ") +
                          QStringLiteral("The data file was changed by another program and "
                                         "has been read again."));
}

} // namespace fellstride
