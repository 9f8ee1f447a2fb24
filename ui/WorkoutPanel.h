#pragma once

// The part of the entry detail screen that shows an imported entry's kept
// workout: its route, its curves, laps, splits and best efforts. For an entry
// without one it stays hidden; when the kept file is missing or unreadable it
// says why, under the entry's totals.

#include "ui/WorkoutUnits.h"
#include "workouts/WorkoutDetail.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace fellstride {

class RouteView;
class TrackChart;

class WorkoutPanel : public QWidget {
    Q_OBJECT

public:
    explicit WorkoutPanel(QWidget* parent = nullptr);

    // dataFilePath as the system names it.
    void ShowEntry(const std::string& dataFilePath, std::uint32_t recordId,
                   const WorkoutUnits& units);
    const workouts::WorkoutDetail& Detail() const { return m_detail; }

private:
    QWidget* BuildChartPage();
    void ShowProblem(const QString& text);
    void FillLaps();
    void FillSplits();
    void FillBestEfforts();

    workouts::WorkoutDetail m_detail;
    WorkoutUnits m_units;
    QLabel* m_problem = nullptr;
    QTabWidget* m_tabs = nullptr;
    RouteView* m_route = nullptr;
    TrackChart* m_chart = nullptr;
    QComboBox* m_against = nullptr;
    QTableWidget* m_laps = nullptr;
    QTableWidget* m_splits = nullptr;
    QTableWidget* m_bestEfforts = nullptr;
};

} // namespace fellstride
