// The records, calendar and trends screens beside the Log and Summary Screens.

#include "ui/MainView.h"

#include "ui/CalendarView.h"
#include "ui/LogView.h"
#include "ui/RecordsView.h"
#include "ui/SummaryView.h"
#include "ui/TrendsView.h"

#include <QGridLayout>
#include <QLabel>

namespace fellstride {

// Needs the view's layout to be a QGridLayout, because of the static_cast below. All three screens
// start hidden.
void MainView::CreateProgressScreens() {
    m_recordsView = new RecordsView(Context(), this);
    m_calendarView = new CalendarView(Context(), this);
    m_trendsView = new TrendsView(Context(), this);
    // The casts give the initializer list one element type, since the three screens have different
    // classes.
    for (QWidget* screen :
         {static_cast<QWidget*>(m_recordsView), static_cast<QWidget*>(m_calendarView),
          static_cast<QWidget*>(m_trendsView)}) {
        screen->hide();
        // Every screen shares cell (0, 0), so the one shown covers the others and switching modes
        // only hides and shows widgets.
        static_cast<QGridLayout*>(layout())->addWidget(screen, 0, 0);
    }
    connect(m_recordsView, &RecordsView::entryRequested, this, &MainView::ShowEntryOf);
    connect(m_recordsView, &RecordsView::periodRequested, this, &MainView::ShowPeriod);
    connect(m_calendarView, &CalendarView::entryRequested, this, &MainView::ShowEntryOf);
    connect(m_calendarView, &CalendarView::newEntryRequested, this,
            [this](const LocalDate& date) { NewEntry(date, nullptr); });
}

QWidget* MainView::Screen(ViewMode mode) const {
    switch (mode) {
    case ViewMode::LogScreen:
        return m_logView;
    case ViewMode::SummaryScreen:
        return m_summaryView;
    case ViewMode::Records:
        return m_recordsView;
    case ViewMode::Calendar:
        return m_calendarView;
    case ViewMode::Trends:
        return m_trendsView;
    }
    // Reached for a value outside the listed modes. Callers must handle nullptr, which is also
    // returned for a screen not created yet.
    return nullptr;
}

void MainView::RefreshScreen(ViewMode mode) {
    // Skips a screen that has not been created yet. The Log Screen needs no refresh here.
    if (Screen(mode) == nullptr) {
        return;
    }
    switch (mode) {
    case ViewMode::LogScreen:
        break;
    case ViewMode::SummaryScreen:
        m_summaryView->RefreshSummary();
        break;
    case ViewMode::Records:
        m_recordsView->Refresh();
        break;
    case ViewMode::Calendar:
        m_calendarView->Refresh();
        break;
    case ViewMode::Trends:
        m_trendsView->Refresh();
        break;
    }
}

void MainView::ShowEntryOf(int recordIndex) {
    const int row = m_logView->Model().RowOfRecord(recordIndex);
    // A negative row means the record has no row in the current list, for example because it is
    // filtered out, and nothing happens.
    if (row < 0) {
        return;
    }
    m_logView->SelectRow(row);
    ShowEntryDetail();
    // The screen asked for the entry keeps the focus.
    if (QWidget* shown = Screen(m_viewMode)) {
        shown->setFocus();
    }
}

void MainView::ShowPeriod(const DateRange& period) {
    // The filter is set before the switch, and FillLogList then shows only that period.
    m_filters.period = period;
    SetViewMode(ViewMode::LogScreen);
    FillLogList();
}

void MainView::TellNewRecords(const QString& text) {
    // Empty text leaves the status line as it was.
    if (!text.isEmpty()) {
        m_statusLine->setText(text);
    }
}

} // namespace fellstride
