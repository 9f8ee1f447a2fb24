#pragma once

// The window's watch on its data file: a QFileSystemWatcher on the file and
// its folder, which the session points at its file. It says changed() when
// either changes; the window then asks the session to read the file again.

#include "platform/core/FileWatch.h"

#include <QFileSystemWatcher>
#include <QObject>

namespace fellstride {

class DataFileWatcher final : public QObject, public FileWatch {
    Q_OBJECT
public:
    explicit DataFileWatcher(QObject* parent = nullptr);

    void Watch(const std::string& path) override;

signals:
    void changed();

private:
    QFileSystemWatcher m_watcher;
};

} // namespace fellstride
