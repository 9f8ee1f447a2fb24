#pragma once

// The week, calendar month and calendar year of the largest total distance,
// for the "Biggest" records. Entries add their distance to their date's
// total, which costs next to nothing per entry in a log kept in date order;
// the periods are summed from the dates' totals once, in date order. Weeks
// start on the week-start day of the statistics.

#include "model/ExactDistance.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace fellstride {

struct PeriodTotal {
    LocalDate first;
    LocalDate last;
    ExactDistance distance = 0;
};

// Each the largest, the earliest of equal ones; none without any distance.
struct BiggestPeriods {
    std::optional<PeriodTotal> week;
    std::optional<PeriodTotal> month;
    std::optional<PeriodTotal> year;
};

class PeriodTotals {
public:
    // Room for the dates of that many entries, so that adding never moves them.
    PeriodTotals(long weekStarts, int entries) : m_weekStarts(weekStarts) {
        m_dates.reserve(static_cast<std::size_t>(std::max(entries, 0)));
    }

    // Adds the distance to the entry's date; a date that is none of the
    // calendar's belongs to no period.
    void Add(const EntryHead& head, ExactDistance distance) {
        const int key = head.DateKey();
        if (key != m_lastKey) {
            m_dates.push_back({key, 0});
            m_lastKey = key;
        }
        m_dates.back().distance += distance;
    }

    BiggestPeriods Biggest();

private:
    struct DateTotal {
        int key; // EntryHead::DateKey
        ExactDistance distance;
    };

    long m_weekStarts;
    std::vector<DateTotal> m_dates; // one per run of entries on one date
    int m_lastKey = -1;
};

} // namespace fellstride
