#pragma once

// The Records screen: the personal records of the entries that pass the
// filters, of every activity or the chosen one. Each list is a titled section
// under the activity choice, so that a list of another kind of best can join
// the personal records: the best efforts found in the kept tracks follow them.
// A double-click on a record asks for its entry, or for the Log Screen
// narrowed to its week, month or year.

#include "model/PersonalRecords.h"
#include "ui/LogContext.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace fellstride {

struct DateRange;
class TrackBestsList;

class RecordsView : public QWidget {
    Q_OBJECT
public:
    RecordsView(const LogContext& log, QWidget* parent);

    // Recomputes the records from the log, its filters and the chosen activity.
    void Refresh();
    // A titled list below the ones there; the screen's layout keeps it whole.
    void AddSection(const QString& title, QWidget* content);

    QComboBox* Activity() const { return m_activity; }
    QTreeWidget* List() const { return m_list; }
    TrackBestsList* TrackBests() const { return m_trackBests; }
    const std::vector<PersonalRecord>& Records() const { return m_records; }
    // What a double-click on the record at row does.
    void OpenRecord(int row);

signals:
    void entryRequested(int recordIndex);
    void periodRequested(const DateRange& period);

private:
    void FillList();

    LogContext m_log;
    QComboBox* m_activity = nullptr;
    QTreeWidget* m_list = nullptr;
    TrackBestsList* m_trackBests = nullptr;
    QVBoxLayout* m_sections = nullptr;
    std::vector<PersonalRecord> m_records;
};

} // namespace fellstride
