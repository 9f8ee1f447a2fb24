#pragma once

// The Calendar screen: a month of the entries that pass the filters, one row
// per week from the week-start day, with the week's totals in a last column
// and today marked. Previous, Next and Today (or PgUp, PgDn and Home) move
// between months. A double-click on an entry asks for it; one elsewhere on a
// day with room asks for a new entry on that day.

#include "model/CalendarMonth.h"
#include "ui/LogContext.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace fellstride {

class CalendarView : public QWidget {
    Q_OBJECT
public:
    CalendarView(const LogContext& log, QWidget* parent);

    // Refills the shown month from the log; the first time, today's month.
    void Refresh();
    void ShowMonth(int year, int month);
    void StepMonths(int months);
    void ShowToday();

    const CalendarMonth& Month() const { return m_month; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* Title() const { return m_title; }
    // What a double-click on the day at a week row and day column does, line
    // being the line of the day's text under the pointer (0 the date, then
    // one line per entry).
    void ActivateDay(int week, int day, int line);

signals:
    void entryRequested(int recordIndex);
    void newEntryRequested(const LocalDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildNavigation();
    // True when the key pages: PgUp, PgDn or Home.
    bool PageKey(int key);
    void SetDayHeaders();
    void FillGrid();
    void FillDay(int week, int day, const CalendarDay& shown);
    void FillTotals(int week, const CalendarWeek& shown);
    void KeepLinesWhole();
    void FillHeight();

    LogContext m_log;
    CalendarMonth m_month;
    QLabel* m_title = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace fellstride
