#pragma once

// Total distance per week, calendar month and calendar year over every date
// an entry can hold, for the "Biggest" records. Weeks start on the week-start
// day of the statistics.

#include "model/ExactDistance.h"
#include "platform/core/LocalDate.h"

#include <optional>
#include <vector>

namespace fellstride {

class LogEntry;

struct PeriodTotal {
    LocalDate first;
    LocalDate last;
    ExactDistance distance = 0;
};

class PeriodTotals {
public:
    explicit PeriodTotals(long weekStarts);

    // Adds the distance to the entry's week, month and year; an entry whose
    // date is no calendar date belongs to none.
    void Add(const LogEntry& entry, ExactDistance distance);

    // The period with the largest total, the earliest of equal ones; nothing
    // when no period has any distance.
    std::optional<PeriodTotal> BiggestWeek() const;
    std::optional<PeriodTotal> BiggestMonth() const;
    std::optional<PeriodTotal> BiggestYear() const;

private:
    long m_firstWeekDay; // days since 1970 of the week that holds the first entry year's 1 January
    std::vector<ExactDistance> m_weeks;
    std::vector<ExactDistance> m_months;
    std::vector<ExactDistance> m_years;
    // Entries come mostly in date order, several on a day: the last date's week.
    int m_lastDateKey = -1;
    std::size_t m_lastWeek = 0;
};

} // namespace fellstride
