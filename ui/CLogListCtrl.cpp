/*
 * A table view for the log's rows over its own LogListModel, handing row taps and menu commands to
 * the owning CMainView. Header clicks advance the run-wide sort key g_wSortKey and re-sort the
 * model. A left press starts a single-shot timer; if it fires before a release or before a slide
 * past the drag distance, the context menu opens and the release that follows is swallowed. Side
 * arrows are eaten on press and turned into sideways scrolling on release.
 */
#include "ui/CLogListCtrl.h"

#include "dialogs/ProgramError.h"
#include "model/SortKey.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/CommandIds.h"
#include "res/Menus.h"
#include "res/ProgramErrors.h"
#include "ui/CMainView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>

#include <QMenu>
#include <QScrollBar>
#include <algorithm>

namespace fellstride {

std::uint16_t g_wSortKey = kInitialSortKey;

namespace {

constexpr std::chrono::milliseconds kHoldDelay{600};

bool IsSideArrow(const QKeyEvent* event) {
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
}

} // namespace

CLogListCtrl::CLogListCtrl(CMainView* view) : QTableView(view), m_pView(view) {
    // Each new list starts from the initial key, so a sort chosen on an earlier list does not
    // carry over.
    g_wSortKey = kInitialSortKey;
    setObjectName(QString::number(res::kIdLogList));
    setModel(&m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setShowGrid(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    // Fixed row heights let the view place rows without measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CLogListCtrl::OnColumnClick);
    connect(this, &QTableView::clicked, this, &CLogListCtrl::OnRowClicked);
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldDelay);
    connect(&m_holdTimer, &QTimer::timeout, this, &CLogListCtrl::OnHold);
}

void CLogListCtrl::SetColumns(std::vector<ShownColumn> columns) {
    std::vector<int> widths;
    for (const ShownColumn& column : columns) {
        // The widths are taken before columns is moved into the model, after which the vector can
        // no longer be read.
        widths.push_back(ScaledColumnWidth(this, column.width));
    }
    m_model.SetColumns(std::move(columns));
    // Dragged order and widths are not kept: back to the settings' order.
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        // Whichever visual position holds logical column k is moved back to position k, so after
        // the loop the visual order equals the logical order.
        header->moveSection(header->visualIndex(column), column);
        header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

void CLogListCtrl::SortRows() {
    m_model.Sort(g_wSortKey);
}

void CLogListCtrl::OnColumnClick(int column) {
    // The header can report -1 or a position past the model's columns; both are ignored.
    if (column < 0 || column >= m_model.columnCount()) {
        return;
    }
    m_model.SetMarkedColumn(column);
    // The column's own id, not a match of its header text: a custom field label
    // that begins like another column's title still sorts the custom field.
    g_wSortKey = NextSortKey(g_wSortKey, m_model.ColumnId(column));
    SortRows();
}

int CLogListCtrl::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Selection is single, so the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CLogListCtrl::SelectRow(int row) {
    const QModelIndex index = m_model.index(row, 0);
    // ClearAndSelect with Rows replaces any selection with the whole row and makes it current.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void CLogListCtrl::ClearSelection() {
    selectionModel()->clear();
}

void CLogListCtrl::MarkRow(int row) {
    const QModelIndex index = m_model.index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
}

void CLogListCtrl::OnRowClicked(const QModelIndex& index) {
    if (index.isValid()) {
        m_pView->ShowEntryDetail();
    }
}

void CLogListCtrl::OnContextMenu(const QPoint& point) {
    QMenu menu(this);
    for (const res::MenuItem& item : res::LogListPopupMenu()) {
        QAction* action = menu.addAction(ToQString(item.text));
        action->setObjectName(QString::number(item.command));
        // item is captured by value because the loop variable ends with each pass; the actions
        // live only as long as the local menu.
        connect(action, &QAction::triggered, this, [this, item] { OnListCommand(item.command); });
    }
    // exec blocks until the menu closes, so a chosen command has run OnListCommand before this
    // returns.
    menu.exec(viewport()->mapToGlobal(point));
}

void CLogListCtrl::OnListCommand(int command) {
    switch (command) {
    case res::kCmdListEdit:
        m_pView->EditSelectedEntry();
        break;
    case res::kCmdListDelete:
        ConfirmDelete();
        break;
    case res::kCmdListDuplicate:
        m_pView->DuplicateSelectedEntry();
        break;
    default:
        break;
    }
}

void CLogListCtrl::ConfirmDelete() {
    if (SelectedRow() < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    const QString question =
        QStringLiteral("Are you sure you want to delete entry #%1 from the log?")
            .arg(m_pView->RecordIndexOfRow(-1) + 1);
    if (AppPrompts().Message(this, question, QStringLiteral("Confirm Entry Delete"),
                             Prompts::Icon::Question,
                             Prompts::Buttons::YesNo) == Prompts::Answer::Yes) {
        m_pView->DeleteSelectedEntry();
    }
}

void CLogListCtrl::keyPressEvent(QKeyEvent* event) {
    // Side arrows are consumed on press so that the table does not move its current cell; the
    // scrolling happens on release.
    if (IsSideArrow(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CLogListCtrl::keyReleaseEvent(QKeyEvent* event) {
    if (!IsSideArrow(event) || m_model.columnCount() == 0) {
        QTableView::keyReleaseEvent(event);
        return;
    }
    // One step is the width of the column shown first (visual position 0), whatever its logical
    // index.
    const int step = columnWidth(horizontalHeader()->logicalIndex(0));
    QScrollBar* bar = horizontalScrollBar();
    // With an 80-pixel first column, Right adds 80 to the scroll value; the scroll bar clamps the
    // result to its range.
    bar->setValue(bar->value() + (event->key() == Qt::Key_Right ? step : -step));
    event->accept();
}

void CLogListCtrl::mousePressEvent(QMouseEvent* event) {
    // Every press clears a hold flag left over from before.
    m_bHeld = false;
    if (event->button() == Qt::LeftButton) {
        m_holdPoint = event->position().toPoint();
        // Only left presses can become a hold.
        m_holdTimer.start();
    }
    QTableView::mousePressEvent(event);
}

void CLogListCtrl::mouseMoveEvent(QMouseEvent* event) {
    // A stylus that slides is not holding still.
    if (m_holdTimer.isActive() && (event->position().toPoint() - m_holdPoint).manhattanLength() >
                                      QApplication::startDragDistance()) {
        m_holdTimer.stop();
    }
    QTableView::mouseMoveEvent(event);
}

void CLogListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    m_holdTimer.stop();
    if (m_bHeld) {
        // The hold showed the menu; the release is not a tap on the row.
        m_bHeld = false;
        // The base release handler is skipped, so the view's press state is reset here instead.
        setState(QAbstractItemView::NoState);
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void CLogListCtrl::OnHold() {
    // The flag is set before the menu opens, so that mouseReleaseEvent treats the coming release
    // as the end of the hold.
    m_bHeld = true;
    OnContextMenu(m_holdPoint);
}

void CLogListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        // A right-click on a row selects it first, so the menu's commands act on that row; on
        // empty space the selection stays as it was.
        SelectRow(index.row());
    }
    OnContextMenu(event->pos());
}

} // namespace fellstride
