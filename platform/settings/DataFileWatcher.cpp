#include "platform/settings/DataFileWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fellstride {

DataFileWatcher::DataFileWatcher(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DataFileWatcher::changed);
    // A rename over the file ends the watch on it; the folder shows the new file arrive.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataFileWatcher::changed);
}

void DataFileWatcher::Watch(const std::string& path) {
    if (!m_watcher.files().isEmpty()) {
        m_watcher.removePaths(m_watcher.files());
    }
    if (!m_watcher.directories().isEmpty()) {
        m_watcher.removePaths(m_watcher.directories());
    }
    if (path.empty()) {
        return;
    }
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (file.exists()) {
        m_watcher.addPath(file.absoluteFilePath());
    }
    if (file.absoluteDir().exists()) {
        m_watcher.addPath(file.absolutePath());
    }
}

} // namespace fellstride
