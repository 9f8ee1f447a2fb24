#pragma once

// Total distance per week, calendar month and calendar year over every date
// an entry can hold, for the "Biggest" records. Weeks start on the week-start
// day of the statistics.

#include "model/ExactDistance.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"

#include <optional>
#include <vector>

namespace fellstride {

struct PeriodTotal {
    LocalDate first;
    LocalDate last;
    ExactDistance distance = 0;
};

class PeriodTotals {
public:
    explicit PeriodTotals(long weekStarts);

    // Adds the distance to the week, month and year of the entry's date; a
    // date that is none of the calendar's belongs to none.
    void Add(const EntryHead& head, ExactDistance distance) {
        const int key = (head.year << 12) | (head.month << 8) | head.day;
        if (key == m_lastDateKey || MoveToDate(head, key)) {
            m_weeks[m_lastWeek] += distance;
            m_months[m_lastMonth] += distance;
        }
    }

    // The period with the largest total, the earliest of equal ones; nothing
    // when no period has any distance.
    std::optional<PeriodTotal> BiggestWeek() const;
    std::optional<PeriodTotal> BiggestMonth() const;
    std::optional<PeriodTotal> BiggestYear() const;

private:
    // Makes the date the last one; false when it is no calendar date.
    bool MoveToDate(const EntryHead& head, int key);

    // The first day of the week that holds the first date an entry can hold,
    // in days since 1970.
    long m_firstWeekDay;
    std::vector<ExactDistance> m_weeks;
    std::vector<ExactDistance> m_months;
    // Entries come mostly in date order, often several on a day: the last
    // date's week and month.
    int m_lastDateKey = -1;
    std::size_t m_lastWeek = 0;
    std::size_t m_lastMonth = 0;
};

} // namespace fellstride
