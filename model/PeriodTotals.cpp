#include "model/PeriodTotals.h"

#include "model/EntryFixedPart.h"
#include "model/SummaryPeriods.h"

#include <algorithm>

namespace fellstride {

namespace {

LocalDate DateOfKey(int key) {
    return {key >> 12, (key >> 8) & 0x0F, key & 0xFF};
}

// One kind of period, each numbered: the running total of the current one,
// and the largest finished so far. Periods come in order, so a later one of
// an equal total never replaces an earlier one.
class Largest {
public:
    void Add(long period, ExactDistance distance) {
        if (period != m_current) {
            Finish();
            m_current = period;
            m_total = 0;
        }
        m_total += distance;
    }
    // The number of the largest period and its total; a total of 0 for none.
    std::pair<long, ExactDistance> Result() {
        Finish();
        return {m_best, m_bestTotal};
    }

private:
    void Finish() {
        if (m_total > m_bestTotal) {
            m_best = m_current;
            m_bestTotal = m_total;
        }
    }

    long m_current = -1;
    ExactDistance m_total = 0;
    long m_best = -1;
    ExactDistance m_bestTotal = 0;
};

std::optional<PeriodTotal> Total(const LocalDate& first, const LocalDate& last,
                                 ExactDistance distance) {
    if (distance == 0) {
        return std::nullopt;
    }
    return PeriodTotal{first, last, distance};
}

} // namespace

BiggestPeriods PeriodTotals::Biggest() {
    const auto byKey = [](const DateTotal& a, const DateTotal& b) { return a.key < b.key; };
    if (!std::is_sorted(m_dates.begin(), m_dates.end(), byKey)) {
        std::sort(m_dates.begin(), m_dates.end(), byKey);
    }
    // Weeks are numbered from the one that holds the first date an entry
    // can hold, months from its January.
    const long firstWeek = DaysFromCivil(WeekStart({kFirstEntryYear, 1, 1}, m_weekStarts));
    Largest weeks;
    Largest months;
    Largest years;
    for (const DateTotal& total : m_dates) {
        const LocalDate date = DateOfKey(total.key);
        if (!IsCalendarDate(date)) {
            continue;
        }
        weeks.Add((DaysFromCivil(date) - firstWeek) / kDaysPerWeek, total.distance);
        months.Add(date.year * kMonthsPerYear + date.month - 1, total.distance);
        years.Add(date.year, total.distance);
    }
    m_lastKey = -1;

    const auto [week, weekTotal] = weeks.Result();
    const long weekFirst = firstWeek + week * kDaysPerWeek;
    const auto [month, monthTotal] = months.Result();
    const LocalDate monthFirst{static_cast<int>(month / kMonthsPerYear),
                               static_cast<int>(month % kMonthsPerYear) + 1, 1};
    const auto [year, yearTotal] = years.Result();
    const int y = static_cast<int>(year);
    return {Total(CivilFromDays(weekFirst), CivilFromDays(weekFirst + kDaysPerWeek - 1), weekTotal),
            Total(monthFirst, LastDayOfMonth(monthFirst.year, monthFirst.month), monthTotal),
            Total({y, 1, 1}, {y, 12, 31}, yearTotal)};
}

} // namespace fellstride
