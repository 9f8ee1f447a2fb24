#pragma once

// The Log Screen: a table of the log's rows with the configured columns. A tap
// on a header sorts by that column, a click selects a row and the desktop's
// activation (double-click or Enter) opens it; a right-click or press-and-hold
// shows the context menu the window gives it, and Delete asks to delete the
// selected entry. A right-click on the header chooses the columns shown. Home and End go to the
// first and last row; Left and Right scroll sideways by the first column's width. What the user
// asked for is told through signals; the list changes no entry itself.

#include "ui/LogListModel.h"

#include <QTableView>
#include <QTimer>

#include <chrono>

class QLabel;
class QMenu;

namespace fellstride {

class SettingsStore;

class LogView : public QTableView {
    Q_OBJECT
public:
    // The settings keep the columns' widths.
    explicit LogView(SettingsStore& settings, QWidget* parent = nullptr);

    LogListModel& Model() { return m_model; }
    const LogListModel& Model() const { return m_model; }

    // New columns, each at the width the user last left it (else its default).
    void SetColumns(std::vector<ShownColumn> columns);
    // Remembers the shown columns' widths in the settings file.
    void SaveColumnWidths() const;
    void SortRows() { m_model.Sort(); }
    // A tap on the header of column position column.
    void OnColumnClick(int column);
    // The menu a right-click or press-and-hold shows; the list owns it from now on.
    void SetContextMenu(QMenu* menu);
    // Shows the context menu at a point of the list (viewport coordinates).
    void OnContextMenu(const QPoint& point);
    // Asks whether to delete the selected entry, and says so on Yes.
    void ConfirmDelete();

    // The selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();
    // The text shown in place of rows when there are none (empty: nothing).
    void SetEmptyHint(const QString& text);
    // How long a press must stay still to count as a hold (600 ms by default).
    void SetHoldDelay(std::chrono::milliseconds delay) { m_holdTimer.setInterval(delay); }

signals:
    // The selected entry is to be opened.
    void openRequested();
    // The user confirmed deleting the selected entry.
    void deleteConfirmed();
    // The user showed or hid a column from the header's menu; the settings
    // hold the new columns.
    void columnsChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnActivated(const QModelIndex& index);
    bool GoToEnd(int key);
    void UpdateEmptyHint();
    void OnHold();
    // The header's menu: every column, checked when shown.
    void ChooseColumns(const QPoint& point);

    SettingsStore& m_settings;
    LogListModel m_model;
    QLabel* m_emptyHint = nullptr;
    QMenu* m_contextMenu = nullptr;
    QTimer m_holdTimer;
    QPoint m_holdPoint;
    bool m_held = false;
};

} // namespace fellstride
