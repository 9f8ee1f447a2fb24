#pragma once

// The Summary Screen: the goals' progress, then statistics per week, month and
// year, beside the Log Screen, with a bar chart of one of its numeric columns
// under the table; or, in the "Equipment" time frame, one row per equipment
// item without the chart.

#include "model/EquipmentSummary.h"
#include "ui/LogContext.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QComboBox;
class QMenu;
class QPoint;
class QSplitter;
class QTreeWidget;

namespace fellstride {

class CommandActions;
class DistanceChart;
class GoalBars;
struct Filters;
struct Summary;
struct SummaryRow;

class SummaryView : public QWidget {
    Q_OBJECT
public:
    SummaryView(const LogContext& log, QWidget* parent);
    ~SummaryView() override;

    // Recomputes the rows of the current time frame from the whole log.
    void RefreshSummary();

    // Selects the time frame in the combo box ("Overview", "Weekly",
    // "Monthly", "Equipment" in mode order), which refreshes as a choice of
    // the user does.
    void SetMode(SummaryMode mode);
    SummaryMode Mode() const { return m_mode; }

    const std::vector<SummaryRow>& Rows() const { return m_rows; }
    const std::vector<EquipmentRow>& EquipmentRows() const { return m_equipment; }
    // Asks for the retirement distance of the equipment row and refreshes;
    // false when cancelled or there is no such row.
    bool SetRetirementDistance(int row);
    // The equipment row the context menu was opened on.
    int ContextRow() const { return m_contextRow; }
    QTreeWidget* List() const { return m_list; }
    QComboBox* TimeFrame() const { return m_timeFrame; }
    DistanceChart* Chart() const { return m_chart; }
    GoalBars* Goals() const { return m_goals; }
    // The statistic kind the chart shows, one of the table's numeric columns.
    void SetChartStatistic(int kind);
    int ChartStatistic() const;

private:
    void InsertColumns();
    void InsertEquipmentColumns();
    // Puts the columns of the current time frame in place when they change.
    void UseColumnsOfMode();
    void ShowEquipment();
    void OnListContextMenu(const QPoint& point);
    void OnTimeFrameChanged(int index);
    void ReportUnhandledKinds();
    void ComputeRows();
    Summary ComputeWith(const Filters& filters) const;
    QString EmptyChartText() const;
    void FillList();
    void FillChart();
    QWidget* BuildChartChoice();
    void PutChartBesideList(QBoxLayout& layout);

    LogContext m_log;
    SummaryMode m_mode = kSummaryWeekly;
    std::vector<int> m_kinds;
    int m_columns = 0;
    bool m_reportedKinds = false;
    bool m_speed = false;
    bool m_km = false;
    std::vector<SummaryRow> m_rows;
    std::vector<EquipmentRow> m_equipment;
    bool m_equipmentColumns = false;
    QComboBox* m_timeFrame = nullptr;
    QTreeWidget* m_list = nullptr;
    DistanceChart* m_chart = nullptr;
    GoalBars* m_goals = nullptr;
    QComboBox* m_chartStatistic = nullptr;
    QWidget* m_chartChoice = nullptr; // "Chart:" and its choice
    QSplitter* m_splitter = nullptr;  // the table above, the chart below
    CommandActions* m_commands = nullptr;
    QMenu* m_equipmentMenu = nullptr;
    int m_contextRow = -1;
};

} // namespace fellstride
