/*
 * Shows one log entry's kept workout in tabs: its route, a chart plotted against distance or time,
 * and tables of laps, splits and best efforts. ShowEntry first detaches both views from the stored
 * detail, then looks up the kept track. With no track the panel hides; with an unreadable one it
 * shows the failure text in place of the tabs. Otherwise it derives m_detail, points the route and
 * chart at its series and fills the three tables, hiding each tab whose table ends up empty. The
 * chart's cursor drives the route's marker.
 */
#include "ui/WorkoutPanel.h"

#include "platform/settings/QtText.h"
#include "ui/RouteView.h"
#include "ui/TrackChart.h"
#include "workouts/KeptWorkouts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fellstride {

namespace {

QTableWidget* MakeTable(const QString& name, const QStringList& headers, QWidget* parent) {
    // One column per header; the rows are added later by FillTable.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Read-only, whole-row selection, columns stretched across the width, and no row numbers.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

void FillTable(QTableWidget* table, const std::vector<QStringList>& rows) {
    // Setting the row count drops any rows beyond it, so refilling with fewer rows leaves no stale
    // ones, and setItem replaces the items in the rows that remain.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const QStringList& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The first column, the lap, split or effort name, is left-aligned; the numbers are
            // right-aligned.
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
}

QString HeartRateText(double heartRate) {
    // A NaN, zero or negative heart rate gives an empty cell; any other value is rounded to whole
    // beats, e.g. 151.6 gives 152.
    return std::isnan(heartRate) || heartRate <= 0.0 ? QString()
                                                     : QString::number(std::lround(heartRate));
}

} // namespace

WorkoutPanel::WorkoutPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("workoutPanel"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("workoutProblem"));
    m_problem->setWordWrap(true);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("workoutTabs"));
    m_route = new RouteView(m_tabs);
    m_tabs->addTab(m_route, tr("Route"));
    m_tabs->addTab(BuildChartPage(), tr("Chart"));
    m_laps = MakeTable(QStringLiteral("lapsTable"),
                       {tr("Lap"), tr("Distance"), tr("Time"), tr("Pace"), tr("Avg HR")}, m_tabs);
    m_tabs->addTab(m_laps, tr("Laps"));
    m_splits =
        MakeTable(QStringLiteral("splitsTable"),
                  {tr("Split"), tr("Distance"), tr("Time"), tr("Pace"), tr("Avg HR")}, m_tabs);
    m_tabs->addTab(m_splits, tr("Splits"));
    m_bestEfforts = MakeTable(QStringLiteral("bestEffortsTable"),
                              {tr("Distance"), tr("Time"), tr("Pace"), tr("From")}, m_tabs);
    m_tabs->addTab(m_bestEfforts, tr("Best efforts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_problem);
    layout->addWidget(m_tabs, 1);
    // The panel stays hidden until ShowEntry finds a kept track.
    hide();
}

QWidget* WorkoutPanel::BuildChartPage() {
    auto* page = new QWidget(m_tabs);
    m_chart = new TrackChart(page);
    m_against = new QComboBox(page);
    m_against->setObjectName(QStringLiteral("chartAgainst"));
    m_against->addItems({tr("Distance"), tr("Time")});
    auto* label = new QLabel(tr("&Against:"), page);
    label->setObjectName(QStringLiteral("chartAgainstLabel"));
    label->setBuddy(m_against);
    // Index 1 is Time in the items above; m_chart as the context ends the connection when the
    // chart is destroyed.
    connect(m_against, &QComboBox::currentIndexChanged, m_chart,
            [this](int index) { m_chart->SetAgainstTime(index == 1); });
    // The chart's cursor index becomes the route's marker, since both are given the same series.
    connect(m_chart, &TrackChart::CursorMoved, m_route, &RouteView::SetMarker);
    auto* controls = new QHBoxLayout;
    controls->addWidget(label);
    controls->addWidget(m_against);
    controls->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(m_chart, 1);
    return page;
}

void WorkoutPanel::ShowEntry(const std::string& dataFilePath, std::uint32_t recordId,
                             const WorkoutUnits& units) {
    m_units = units;
    // Both views hold the address of m_detail.series, so they are cleared before m_detail is reset
    // or replaced.
    m_route->SetSeries(nullptr);
    m_chart->SetSeries(nullptr, units);
    m_detail = {};
    const std::optional<workouts::KeptTrack> track =
        workouts::KeptTrackOf(workouts::WorkoutFolder(dataFilePath), recordId);
    // This record has no kept track, so the whole panel is hidden.
    if (!track) {
        hide();
        return;
    }
    show();
    // A track exists but failed; its failure is shown in place of the tabs, and m_detail stays
    // empty.
    if (!track->Ok()) {
        ShowProblem(tr("The recorded workout cannot be shown: %1. The entry's totals are above.")
                        .arg(ToQString(track->failure)));
        return;
    }
    // m_detail is assigned before its series' address is handed to the views below.
    m_detail = workouts::DetailOf(track->activity, units.unitMetres);
    m_problem->hide();
    m_tabs->show();
    m_route->SetSeries(&m_detail.series);
    m_chart->SetSeries(&m_detail.series, units);
    // The chart takes the current Against choice, which the combo box keeps from one entry to the
    // next.
    m_chart->SetAgainstTime(m_against->currentIndex() == 1);
    FillLaps();
    FillSplits();
    FillBestEfforts();
}

void WorkoutPanel::ShowProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->show();
    m_tabs->hide();
}

void WorkoutPanel::FillLaps() {
    std::vector<QStringList> rows;
    int number = 0;
    // Laps are numbered from 1 in stored order; a missing distance or duration leaves its cell
    // empty, and PaceOrSpeed is empty unless both are positive.
    for (const import::ActivityLap& lap : m_detail.activity.laps) {
        rows.push_back(
            {QString::number(++number),
             import::HasValue(lap.distanceMetres) ? m_units.Distance(lap.distanceMetres)
                                                  : QString(),
             import::HasValue(lap.durationSeconds) ? ClockText(lap.durationSeconds) : QString(),
             m_units.PaceOrSpeed(lap.durationSeconds, lap.distanceMetres),
             HeartRateText(lap.averageHeartRate)});
    }
    FillTable(m_laps, rows);
    // A tab is shown only when its table has rows, e.g. the Laps tab is hidden for an activity
    // without laps.
    m_tabs->setTabVisible(m_tabs->indexOf(m_laps), !rows.empty());
}

void WorkoutPanel::FillSplits() {
    std::vector<QStringList> rows;
    for (const workouts::Split& split : m_detail.splits) {
        rows.push_back({QString::number(split.number), m_units.Distance(split.metres),
                        ClockText(split.seconds), m_units.PaceOrSpeed(split.seconds, split.metres),
                        HeartRateText(split.averageHeartRate)});
    }
    FillTable(m_splits, rows);
    m_tabs->setTabVisible(m_tabs->indexOf(m_splits), !rows.empty());
}

void WorkoutPanel::FillBestEfforts() {
    std::vector<QStringList> rows;
    for (const workouts::BestEffort& effort : m_detail.bestEfforts) {
        // The last column is where along the track the effort started, as a distance.
        rows.push_back({EffortName(effort.metres), ClockText(effort.seconds),
                        m_units.PaceOrSpeed(effort.seconds, effort.metres),
                        m_units.Distance(effort.startMetres)});
    }
    FillTable(m_bestEfforts, rows);
    m_tabs->setTabVisible(m_tabs->indexOf(m_bestEfforts), !rows.empty());
}

} // namespace fellstride
