#include "model/PeriodTotals.h"

#include "model/EntryFixedPart.h"
#include "model/LogEntry.h"
#include "model/SummaryPeriods.h"

namespace fellstride {

namespace {

constexpr int kYears = kLastEntryYear - kFirstEntryYear + 1;
constexpr int kMonthsPerYear = 12;

// The index of the largest value, the first of equal ones; nothing when every
// value is 0.
std::optional<std::size_t> LargestAt(const std::vector<ExactDistance>& totals) {
    std::optional<std::size_t> at;
    ExactDistance largest = 0;
    for (std::size_t k = 0; k < totals.size(); ++k) {
        if (totals[k] > largest) {
            largest = totals[k];
            at = k;
        }
    }
    return at;
}

LocalDate LastOfMonth(int year, int month) {
    return month == 12 ? LocalDate{year, 12, 31} : AddDays({year, month + 1, 1}, -1);
}

} // namespace

PeriodTotals::PeriodTotals(long weekStarts)
    : m_firstWeekDay(DaysFromCivil(WeekStart({kFirstEntryYear, 1, 1}, weekStarts))),
      m_weeks(static_cast<std::size_t>(
          (DaysFromCivil({kLastEntryYear, 12, 31}) - m_firstWeekDay) / kDaysPerWeek + 1)),
      m_months(static_cast<std::size_t>(kYears * kMonthsPerYear)) {}

bool PeriodTotals::MoveToDate(const EntryHead& head, int key) {
    const LocalDate date{head.year, head.month, head.day};
    // Days 1-28 exist in every month; only the later ones need the calendar.
    const bool valid = date.month >= 1 && date.month <= kMonthsPerYear && date.day >= 1 &&
                       (date.day <= 28 || IsCalendarDate(date));
    if (!valid) {
        return false;
    }
    m_lastDateKey = key;
    m_lastWeek = static_cast<std::size_t>((DaysFromCivil(date) - m_firstWeekDay) / kDaysPerWeek);
    m_lastMonth =
        static_cast<std::size_t>((date.year - kFirstEntryYear) * kMonthsPerYear + date.month - 1);
    return true;
}

std::optional<PeriodTotal> PeriodTotals::BiggestWeek() const {
    const auto at = LargestAt(m_weeks);
    if (!at) {
        return std::nullopt;
    }
    const long first = m_firstWeekDay + static_cast<long>(*at) * kDaysPerWeek;
    return PeriodTotal{CivilFromDays(first), CivilFromDays(first + kDaysPerWeek - 1), m_weeks[*at]};
}

std::optional<PeriodTotal> PeriodTotals::BiggestMonth() const {
    const auto at = LargestAt(m_months);
    if (!at) {
        return std::nullopt;
    }
    const int year = kFirstEntryYear + static_cast<int>(*at) / kMonthsPerYear;
    const int month = static_cast<int>(*at) % kMonthsPerYear + 1;
    return PeriodTotal{{year, month, 1}, LastOfMonth(year, month), m_months[*at]};
}

std::optional<PeriodTotal> PeriodTotals::BiggestYear() const {
    std::vector<ExactDistance> years(static_cast<std::size_t>(kYears));
    for (std::size_t month = 0; month < m_months.size(); ++month) {
        years[month / kMonthsPerYear] += m_months[month];
    }
    const auto at = LargestAt(years);
    if (!at) {
        return std::nullopt;
    }
    const int year = kFirstEntryYear + static_cast<int>(*at);
    return PeriodTotal{{year, 1, 1}, {year, 12, 31}, years[*at]};
}

} // namespace fellstride
