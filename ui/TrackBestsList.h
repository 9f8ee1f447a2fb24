#pragma once

// The Records screen's "Best efforts from tracks": the fastest stretch of each
// standard length over every kept workout of the log, with its entry. A
// double-click asks for the entry.

#include <QTreeWidget>

namespace fellstride {

class LogDocument;

class TrackBestsList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TrackBestsList(QWidget* parent);

    // Reads the log's kept workouts again; empty when it has none.
    void Fill(const LogDocument& log);

signals:
    void entryRequested(int recordIndex);
};

} // namespace fellstride
