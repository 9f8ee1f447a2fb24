#pragma once

// A calendar date without time of day, and the clock that says which date is today.
// The program asks a Clock rather than the system so that tests and the command
// line can fix "today".

#include <tuple>

namespace fellstride {

struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // Spelled out rather than defaulted with <=>: Qt's code generator reads this
    // header through widget headers and cannot parse <compare>.
    friend constexpr bool operator==(const LocalDate&, const LocalDate&) = default;
    friend constexpr bool operator<(const LocalDate& a, const LocalDate& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    }
    friend constexpr bool operator<=(const LocalDate& a, const LocalDate& b) { return !(b < a); }
    friend constexpr bool operator>(const LocalDate& a, const LocalDate& b) { return b < a; }
    friend constexpr bool operator>=(const LocalDate& a, const LocalDate& b) { return !(a < b); }
};

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
long DaysFromCivil(const LocalDate& date);
LocalDate CivilFromDays(long days);
// 0 = Sunday ... 6 = Saturday.
int DayOfWeek(const LocalDate& date);
LocalDate AddDays(const LocalDate& date, long days);
// True when the month is 1-12 and the day exists in it (29 February only in
// leap years: every fourth, but not 2100, which is no leap year).
bool IsCalendarDate(const LocalDate& date);
// The last day of a month 1-12.
LocalDate LastDayOfMonth(int year, int month);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate Today() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDate Today() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDate today) : m_today(today) {}
    LocalDate Today() const override { return m_today; }

private:
    LocalDate m_today;
};

} // namespace fellstride
