#pragma once

// The Log Screen: a table of the log's rows with the configured columns. A tap
// on a header sorts by that column, a tap on a row opens the entry, and a
// right-click or press-and-hold offers "Edit", "Delete" and "Duplicate". Left
// and Right scroll sideways by the first column's width.

#include "ui/LogListModel.h"

#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdint>

namespace fellstride {

class CMainView;

// The sort key of the Log Screen, for the whole run: bits 0-14 the column id,
// bit 15 descending. Every start begins with Date ascending.
extern std::uint16_t g_wSortKey;

class CLogListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CLogListCtrl(CMainView* view);

    LogListModel& Model() { return m_model; }
    const LogListModel& Model() const { return m_model; }

    void SetColumns(std::vector<ShownColumn> columns);
    void SortRows();
    // A tap on the header of column position column.
    void OnColumnClick(int column);
    // Runs "Edit", "Delete" or "Duplicate" of the context menu on the selected row.
    void OnListCommand(int command);
    // Shows the context menu at a point of the list (viewport coordinates).
    void OnContextMenu(const QPoint& point);

    // The selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();
    // Scrolls a row into view and makes it the current row, leaving the selection.
    void MarkRow(int row);
    // How long a press must stay still to count as a hold (600 ms by default).
    void SetHoldDelay(std::chrono::milliseconds delay) { m_holdTimer.setInterval(delay); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnRowClicked(const QModelIndex& index);
    void OnHold();
    void ConfirmDelete();

    CMainView* m_pView;
    LogListModel m_model;
    QTimer m_holdTimer;
    QPoint m_holdPoint;
    bool m_bHeld = false;
};

} // namespace fellstride
