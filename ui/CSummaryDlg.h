#pragma once

// The Summary Screen: statistics per week, month and year, beside the Log Screen,
// with a bar chart of the distances under the table.

#include "ui/LogContext.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QTreeWidget;

namespace fellstride {

class DistanceChart;
struct SummaryRow;

class CSummaryDlg : public QWidget {
    Q_OBJECT
public:
    CSummaryDlg(const LogContext& log, QWidget* parent);
    ~CSummaryDlg() override;

    // Recomputes the rows of the current time frame from the whole log.
    void RefreshSummary();

    // 0 "Overview", 1 "Weekly", 2 "Monthly": selects it in the combo box, which
    // refreshes as a choice of the user does.
    void SetMode(int mode);
    int Mode() const { return m_nMode; }

    const std::vector<SummaryRow>& Rows() const { return m_rows; }
    QTreeWidget* List() const { return m_pList; }
    QComboBox* TimeFrame() const { return m_pTimeFrame; }
    DistanceChart* Chart() const { return m_pChart; }

private:
    void InsertColumns();
    void OnTimeFrameChanged(int index);
    void ComputeRows();
    void FillList();
    void FillChart();

    LogContext m_log;
    int m_nMode = 1;
    std::vector<int> m_anKinds;
    int m_nColumns = 0;
    bool m_bSpeed = false;
    bool m_bKm = false;
    std::vector<SummaryRow> m_rows;
    QComboBox* m_pTimeFrame = nullptr;
    QTreeWidget* m_pList = nullptr;
    DistanceChart* m_pChart = nullptr;
};

} // namespace fellstride
