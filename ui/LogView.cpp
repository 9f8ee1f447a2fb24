/*
 * Implements the Log Screen's table over the LogListModel it owns. The constructor sets up the
 * rows, header, empty-list label and hold timer, and the event overrides turn keys, clicks and
 * presses into selection, scrolling, sorting, the context menu or a delete confirmation. Column
 * widths are kept in the settings store by column id: SetColumns saves the current widths before
 * reading them back for the new columns. A left press starts the hold timer, a move past the drag
 * distance stops it, and m_held tells the release whether the hold already showed the menu.
 */
#include "ui/LogView.h"

#include "dialogs/ProgramError.h"
#include "model/SettingsStore.h"
#include "model/SortKey.h"
#include "platform/qt/ColumnWidth.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/ProgramErrors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace fellstride {

namespace {

constexpr std::chrono::milliseconds kHoldDelay{600};

// The widths of every column shown at some time, by column id, so that a
// column hidden for a while comes back at its width.
constexpr std::u16string_view kColumnWidthsName = u"Log";

// Left and Right scroll on release, so the press handler swallows them.
bool IsSideArrow(const QKeyEvent* event) {
    return event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
}

} // namespace

LogView::LogView(SettingsStore& settings, QWidget* parent)
    : QTableView(parent), m_settings(settings) {
    setObjectName(QStringLiteral("logList"));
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
    // Six pixels above the font height give padding, so a 16-pixel font makes 22-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &LogView::OnColumnClick);
    connect(this, &QTableView::activated, this, &LogView::OnActivated);
    // The label sits in the viewport under a layout, so it is centred over the rows area and
    // resizes with it.
    m_emptyHint = new QLabel(viewport());
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setForegroundRole(QPalette::PlaceholderText);
    m_emptyHint->hide();
    auto* hintLayout = new QVBoxLayout(viewport());
    hintLayout->addWidget(m_emptyHint);
    // The row count may change on any reset, so the hint's visibility is checked again each time.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &LogView::UpdateEmptyHint);
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldDelay);
    connect(&m_holdTimer, &QTimer::timeout, this, &LogView::OnHold);
}

void LogView::SetColumns(std::vector<ShownColumn> columns) {
    // Widths the user set since the start survive a change of the columns.
    if (m_model.columnCount() > 0) {
        SaveColumnWidths();
    }
    const std::map<int, int> remembered = m_settings.Read(setting::ColumnWidths, kColumnWidthsName);
    std::vector<int> widths;
    for (const ShownColumn& column : columns) {
        const auto found = remembered.find(static_cast<int>(column.id));
        // Widths are found by column id, so a column's position does not matter. An id never
        // stored falls back to its default width scaled for this widget.
        widths.push_back(found != remembered.end() ? found->second
                                                   : ScaledColumnWidth(this, column.width));
    }
    m_model.SetColumns(std::move(columns));
    // Dragged order is not kept: back to the settings' order.
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        // moveSection takes the section's current visual position. Putting logical columns 0, 1,
        // 2… in place in turn undoes any dragged order: logical 2 shown at 0 goes back to 2.
        header->moveSection(header->visualIndex(column), column);
        header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

void LogView::OnColumnClick(int column) {
    m_model.SortByColumn(column);
}

void LogView::SaveColumnWidths() const {
    // Starting from the stored map keeps the widths of columns not shown now; the shown ones
    // overwrite theirs.
    std::map<int, int> widths = m_settings.Read(setting::ColumnWidths, kColumnWidthsName);
    for (int column = 0; column < m_model.columnCount(); ++column) {
        widths[static_cast<int>(m_model.ColumnId(column))] = columnWidth(column);
    }
    m_settings.Write(setting::ColumnWidths, kColumnWidthsName, widths);
}

void LogView::SetEmptyHint(const QString& text) {
    m_emptyHint->setText(text);
    UpdateEmptyHint();
}

void LogView::UpdateEmptyHint() {
    // The hint shows only with no rows and a non-empty text, so an empty text hides it.
    m_emptyHint->setVisible(m_model.rowCount() == 0 && !m_emptyHint->text().isEmpty());
}

int LogView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void LogView::SelectRow(int row) {
    const QModelIndex index = m_model.index(row, 0);
    // Moves the current index and replaces the selection with this one row, then scrolls it into
    // view.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void LogView::ClearSelection() {
    selectionModel()->clear();
}

void LogView::OnActivated(const QModelIndex& index) {
    // The activated row is selected before the signal goes out, so the selection matches it.
    if (index.isValid()) {
        SelectRow(index.row());
        emit openRequested();
    }
}

void LogView::SetContextMenu(QMenu* menu) {
    // Passing the menu's own window flags keeps it a popup while the view becomes its parent.
    menu->setParent(this, menu->windowFlags());
    m_contextMenu = menu;
}

void LogView::OnContextMenu(const QPoint& point) {
    if (m_contextMenu != nullptr) {
        m_contextMenu->exec(viewport()->mapToGlobal(point));
    }
}

void LogView::ConfirmDelete() {
    // With no selection an error is shown and nothing is asked.
    if (SelectedRow() < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    const QString question = tr("Are you sure you want to delete entry #%1 from the log?")
                                 .arg(m_model.RecordIndexOfRow(SelectedRow()) + 1);
    if (AppPrompts().Message(this, question, tr("Confirm Entry Delete"), Prompts::Icon::Question,
                             Prompts::Buttons::YesNo) == Prompts::Answer::Yes) {
        emit deleteConfirmed();
    }
}

void LogView::keyPressEvent(QKeyEvent* event) {
    // Home and End are swallowed even in an empty list, because GoToEnd returns true for them
    // either way.
    if (IsSideArrow(event) || GoToEnd(event->key())) {
        event->accept();
        return;
    }
    // Only an unmodified Delete asks. With no selection it is swallowed quietly instead of showing
    // ConfirmDelete's error.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (SelectedRow() >= 0) {
            ConfirmDelete();
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Home and End move between rows, not columns: the list is read row by row.
bool LogView::GoToEnd(int key) {
    if (key != Qt::Key_Home && key != Qt::Key_End) {
        return false;
    }
    const int rows = m_model.rowCount();
    if (rows > 0) {
        SelectRow(key == Qt::Key_Home ? 0 : rows - 1);
    }
    return true;
}

void LogView::keyReleaseEvent(QKeyEvent* event) {
    // Other keys, and the side arrows when there are no columns, get the default handling.
    if (!IsSideArrow(event) || m_model.columnCount() == 0) {
        QTableView::keyReleaseEvent(event);
        return;
    }
    // The step is the width of the column shown first, found through its logical index because
    // columns can be dragged. A 120-pixel column moves the bar by 120, and the scroll bar clamps
    // at its ends.
    const int step = columnWidth(horizontalHeader()->logicalIndex(0));
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + (event->key() == Qt::Key_Right ? step : -step));
    event->accept();
}

void LogView::mousePressEvent(QMouseEvent* event) {
    // Every press clears a hold left over from before.
    m_held = false;
    if (event->button() == Qt::LeftButton) {
        // Viewport coordinates, as OnContextMenu expects.
        m_holdPoint = event->position().toPoint();
        m_holdTimer.start();
    }
    QTableView::mousePressEvent(event);
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    // A stylus that slides is not holding still.
    if (m_holdTimer.isActive() && (event->position().toPoint() - m_holdPoint).manhattanLength() >
                                      QApplication::startDragDistance()) {
        m_holdTimer.stop();
    }
    QTableView::mouseMoveEvent(event);
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    // The timer stops on every release, so a press shorter than the delay never shows the menu.
    m_holdTimer.stop();
    if (m_held) {
        // The hold showed the menu; the release is not a tap on the row.
        m_held = false;
        // The base class never sees this release, so resetting the state ends whatever the press
        // began there.
        setState(QAbstractItemView::NoState);
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void LogView::OnHold() {
    // The flag is set before the menu shows, so the release that follows is not taken as a tap.
    m_held = true;
    OnContextMenu(m_holdPoint);
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click on a row selects it first, so the menu's commands act on that row. On empty
    // space the selection stays as it was.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        SelectRow(index.row());
    }
    OnContextMenu(event->pos());
}

} // namespace fellstride
