/*
 * Converts between calendar dates and a count of days since 1970-01-01, and builds weekdays, date
 * arithmetic, date checks and month ends on that count. SystemClock reads today's date in the
 * local time zone.
 */
#include "LocalDate.h"

#include <ctime>

namespace fellstride {

// Howard Hinnant's days-from-civil algorithm.
long DaysFromCivil(const LocalDate& date) {
    long y = date.year - (date.month <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long mp = (date.month + 9) % 12;
    long doy = (153 * mp + 2) / 5 + date.day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDate CivilFromDays(long days) {
    days += 719468;
    long era = (days >= 0 ? days : days - 146096) / 146097;
    long doe = days - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int DayOfWeek(const LocalDate& date) {
    long days = DaysFromCivil(date);
    // Day 0 is a Thursday (4), and days from -4 up count forward from Sunday. Below -4 the
    // remainder is negative, so 6 is added: -5 gives 0 + 6 = 6, Saturday, and -6 gives -1 + 6 = 5,
    // Friday.
    return static_cast<int>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}

LocalDate AddDays(const LocalDate& date, long days) {
    return CivilFromDays(DaysFromCivil(date) + days);
}

// Days 1-28 exist in every month; only the later ones need the calendar.
bool IsCalendarDate(const LocalDate& date) {
    // A day past the month's end comes back changed by the round trip: 2023-02-29 counts as
    // 2023-03-01, so it fails the comparison.
    return date.month >= 1 && date.month <= kMonthsPerYear && date.day >= 1 &&
           (date.day <= 28 || CivilFromDays(DaysFromCivil(date)) == date);
}

LocalDate LastDayOfMonth(int year, int month) {
    // The day before the next month's first: (2024, 2) gives 2024-02-29, and (2023, 12) steps back
    // from 2024-01-01 to 2023-12-31.
    return AddDays(
        month == kMonthsPerYear ? LocalDate{year + 1, 1, 1} : LocalDate{year, month + 1, 1}, -1);
}

LocalDate SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace fellstride
