/*
 * Shows one month of the log as a grid with a row per week, seven day columns and a totals column,
 * with a navigation bar above it. ShowMonth asks FillCalendarMonth for the month's weeks, then
 * sets the day headers and fills every cell; the column and row sizes are worked out from the
 * cells' text after each fill and again on resize and show. m_month holds the shown month, and a
 * year of 0 means no month has been shown yet. Page keys reach the view through its own key
 * handler and an event filter on the grid; double-clicks on the grid's viewport are turned into
 * the line of a day's text and passed to ActivateDay, which emits one of the two signals.
 */
#include "ui/CalendarView.h"

#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "ui/ScreenInput.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fellstride {

namespace {

// The totals follow the seven days, in the last column.
constexpr int kTotalsColumn = kDaysPerWeek;

// Tab focus only, so clicking a button leaves the keyboard focus on the grid.
QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QString ItemLine(const CalendarItem& item) {
    const QString activity = QString::fromStdU16String(item.activityText);
    if (item.distanceText.empty()) {
        return activity;
    }
    // A translatable pattern, so a translation can put the distance before the activity.
    return CalendarView::tr("%1 %2", "activity and distance")
        .arg(activity, QString::fromStdU16String(item.distanceText));
}

// Today's cell: the highlight colour let through a little onto the base, so
// that text keeps its contrast in light and dark palettes alike.
QColor TodayColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor mark = palette.color(QPalette::Highlight);
    // The mix is 30% highlight to 70% base: on a white base with a pure blue highlight the
    // channels become 0.7, 0.7 and 1.0.
    constexpr double kShare = 0.3;
    return QColor::fromRgbF(
        static_cast<float>(base.redF() + (mark.redF() - base.redF()) * kShare),
        static_cast<float>(base.greenF() + (mark.greenF() - base.greenF()) * kShare),
        static_cast<float>(base.blueF() + (mark.blueF() - base.blueF()) * kShare));
}

} // namespace

CalendarView::CalendarView(const LogContext& log, QWidget* parent) : QWidget(parent), m_log(log) {
    setObjectName(QStringLiteral("calendarView"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildNavigation());
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("calendarGrid"));
    m_grid->setColumnCount(kDaysPerWeek + 1);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    // Keys go to the grid itself, while mouse events go to its viewport, so both are filtered.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellActivated, this,
            [this](int week, int day) { ActivateDay(week, day, 1); });
}

QWidget* CalendarView::BuildNavigation() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("calendarNavigation"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* previous = MakeButton(tr("&Previous"), "previousMonth", bar);
    auto* next = MakeButton(tr("&Next"), "nextMonth", bar);
    auto* today = MakeButton(tr("&Today"), "thisMonth", bar);
    previous->setToolTip(tr("The month before (Page Up)"));
    next->setToolTip(tr("The month after (Page Down)"));
    today->setToolTip(tr("This month (Home)"));
    m_title = new QLabel(bar);
    m_title->setObjectName(QStringLiteral("calendarTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    row->addWidget(previous);
    row->addWidget(m_title, 1, Qt::AlignCenter);
    row->addWidget(next);
    row->addWidget(today);
    connect(previous, &QPushButton::clicked, this, [this] { StepMonths(-1); });
    connect(next, &QPushButton::clicked, this, [this] { StepMonths(1); });
    connect(today, &QPushButton::clicked, this, &CalendarView::ShowToday);
    return bar;
}

// PgUp, PgDn and Home page by months, over the grid's own paging.
bool CalendarView::PageKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        StepMonths(-1);
        return true;
    case Qt::Key_PageDown:
        StepMonths(1);
        return true;
    case Qt::Key_Home:
        ShowToday();
        return true;
    default:
        return false;
    }
}

void CalendarView::keyPressEvent(QKeyEvent* event) {
    // Any modifier, or a key that does not page, is left to QWidget.
    if (event->modifiers() != Qt::NoModifier || !PageKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

void CalendarView::Refresh() {
    // No month shown yet, so start at today's.
    if (m_month.year == 0) {
        ShowToday();
        return;
    }
    ShowMonth(m_month.year, m_month.month);
}

void CalendarView::ShowToday() {
    const LocalDate today = ScreenToday(m_log);
    ShowMonth(today.year, today.month);
}

void CalendarView::StepMonths(int months) {
    // Months counted from year 0: for year 10, month 1 and -1, the index is 119, giving year 9 and
    // month 12.
    const int index = m_month.year * kMonthsPerYear + (m_month.month - 1) + months;
    ShowMonth(index / kMonthsPerYear, index % kMonthsPerYear + 1);
}

void CalendarView::ShowMonth(int year, int month) {
    const SummaryInput input = ScreenInput(m_log);
    const LocalDate today = ScreenToday(m_log);
    // An empty log, so the grid still shows its days with no entries when there is no document.
    static const LogDocument kNoLog;
    m_month = FillCalendarMonth(m_log.document != nullptr ? *m_log.document : kNoLog, input, year,
                                month, today);
    // The asked year and month are kept in m_month whatever it came back with, since Refresh and
    // changeEvent rely on them.
    m_month.year = year;
    m_month.month = month;
    m_title->setText(QLocale().standaloneMonthName(month) + QLatin1Char(' ') +
                     QString::number(year));
    SetDayHeaders();
    FillGrid();
}

void CalendarView::SetDayHeaders() {
    const long weekStarts = m_log.settings ? m_log.settings->Read(setting::WeekStarts) : 0;
    QStringList titles;
    for (int k = 0; k < kDaysPerWeek; ++k) {
        // QLocale counts Monday 1 to Sunday 7; the setting Sunday 0 to Saturday 6.
        const int day = static_cast<int>((weekStarts + k) % kDaysPerWeek);
        titles << QLocale().dayName(day == 0 ? 7 : day, QLocale::ShortFormat);
    }
    titles << tr("Week");
    m_grid->setHorizontalHeaderLabels(titles);
}

void CalendarView::FillGrid() {
    // Clears the cells but keeps the header labels just set.
    m_grid->clearContents();
    m_grid->setRowCount(static_cast<int>(m_month.weeks.size()));
    for (int week = 0; week < m_grid->rowCount(); ++week) {
        const CalendarWeek& shown = m_month.weeks[static_cast<std::size_t>(week)];
        for (int day = 0; day < kDaysPerWeek; ++day) {
            FillDay(week, day, shown.days[static_cast<std::size_t>(day)]);
        }
        FillTotals(week, shown);
    }
    // Runs after every cell exists, since it reads each cell's font and text.
    KeepLinesWhole();
}

// Columns as wide as the longest line of any day (today's in bold), rows as
// tall as the most entries of a day: the grid scrolls rather than cut a line.
void CalendarView::KeepLinesWhole() {
    int widest = 0;
    for (int week = 0; week < m_grid->rowCount(); ++week) {
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            const QTableWidgetItem* cell = m_grid->item(week, column);
            const QFontMetrics metrics(cell->font());
            for (const QString& line : cell->text().split(QLatin1Char('\n'))) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
            }
        }
    }
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
    // Columns still stretch over the width, but never below this size; showGrid adds one pixel for
    // the grid line when lines are drawn.
    m_grid->horizontalHeader()->setMinimumSectionSize(widest + margins + m_grid->showGrid());
    FillHeight();
}

// The weeks share the height of the screen, each at least as tall as its
// busiest day.
void CalendarView::FillHeight() {
    const int weeks = m_grid->rowCount();
    if (weeks == 0) {
        return;
    }
    // Fits each row to its text first, so rowHeight gives the least height the row needs.
    m_grid->resizeRowsToContents();
    const int share = m_grid->viewport()->height() / weeks;
    for (int week = 0; week < weeks; ++week) {
        // With a viewport 600 pixels high and 5 weeks, each row gets 120 unless its text needs
        // more, and then the grid scrolls.
        m_grid->setRowHeight(week, std::max(share, m_grid->rowHeight(week)));
    }
}

void CalendarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FillHeight();
}

// Filled while hidden, the weeks learn the screen's height once it shows.
void CalendarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FillHeight();
}

void CalendarView::FillDay(int week, int day, const CalendarDay& shown) {
    QStringList lines{QString::number(shown.date.day)};
    for (const CalendarItem& item : shown.items) {
        lines << ItemLine(item);
    }
    auto* cell = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    cell->setToolTip(cell->text());
    if (!shown.inMonth) {
        // Days from the neighbouring months that fill out the first and last weeks are greyed.
        cell->setForeground(palette().color(QPalette::PlaceholderText));
    }
    if (shown.today) {
        QFont bold = cell->font();
        bold.setBold(true);
        cell->setFont(bold);
        cell->setBackground(TodayColour(palette()));
        cell->setToolTip(tr("Today") + QLatin1Char('\n') + cell->text());
    }
    m_grid->setItem(week, day, cell);
}

void CalendarView::FillTotals(int week, const CalendarWeek& shown) {
    const int count = static_cast<int>(shown.totals.count);
    QStringList lines{tr("%n entries", nullptr, count)};
    if (count > 0) {
        lines << QString::fromStdU16String(shown.distanceText)
              << QString::fromStdU16String(shown.durationText);
    }
    auto* cell = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Enabled but not selectable, so the selection moves only between days.
    cell->setFlags(Qt::ItemIsEnabled);
    m_grid->setItem(week, kTotalsColumn, cell);
}

void CalendarView::ActivateDay(int week, int day, int line) {
    if (week < 0 || week >= static_cast<int>(m_month.weeks.size()) || day < 0 ||
        day >= kDaysPerWeek) {
        return;
    }
    const CalendarDay& shown =
        m_month.weeks[static_cast<std::size_t>(week)].days[static_cast<std::size_t>(day)];
    const int item = std::max(line, 1) - 1;
    if (item < static_cast<int>(shown.items.size())) {
        emit entryRequested(shown.items[static_cast<std::size_t>(item)].recordIndex);
    } else {
        emit newEntryRequested(shown.date);
    }
}

bool CalendarView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Consumed only when it is a page key without modifiers; other keys reach the grid.
        return key->modifiers() == Qt::NoModifier && PageKey(key->key());
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = m_grid->indexAt(point);
        if (index.isValid()) {
            const int top = m_grid->visualRect(index).top();
            // For a click 40 pixels down in a cell whose top is at 20, with 16-pixel lines, the
            // line is 1, the first entry; max guards against a spacing of 0.
            const int line = (point.y() - top) / std::max(1, m_grid->fontMetrics().lineSpacing());
            ActivateDay(index.row(), index.column(), line);
        }
        // Every double-click on the viewport is consumed, inside a cell or not, so the grid's own
        // double-click handling does not run as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The colours of days outside the month and of today follow the palette.
void CalendarView::changeEvent(QEvent* event) {
    // Only once a month is shown, since the cells are built from m_month.
    if (event->type() == QEvent::PaletteChange && m_month.year != 0) {
        FillGrid();
    }
    QWidget::changeEvent(event);
}

} // namespace fellstride
