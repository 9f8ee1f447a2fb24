#pragma once

// A month of the log as a calendar: one row per week, starting on the
// statistics' week-start day, each day with its entries and each week with
// its totals. The filters apply. Weeks are whole, so the first and last may
// hold days of the months beside; their entries are listed and counted too.

#include "model/EntryTotals.h"
#include "model/SummaryComputer.h"
#include "platform/core/LocalDate.h"

#include <array>
#include <string>
#include <vector>

namespace fellstride {

class LogDocument;

struct CalendarItem {
    int recordIndex = -1; // position in the store; the Entry number is one more
    int activity = 0;
    std::u16string activityText;
    ExactDistance distance = 0;
    std::u16string distanceText; // as the Log Screen shows it; empty without one
};

struct CalendarDay {
    LocalDate date;
    bool inMonth = false;
    bool today = false;
    std::vector<CalendarItem> items; // in Entry number order
};

struct CalendarWeek {
    std::array<CalendarDay, kDaysPerWeek> days;
    EntryTotals totals;
    // The week's distance in the statistics unit ("42.5 km") and its time.
    std::u16string distanceText;
    std::u16string durationText;
};

struct CalendarMonth {
    int year = 0;
    int month = 0;
    std::vector<CalendarWeek> weeks; // four to six
};

// The month of the calendar (month 1-12) with today marked when it is shown.
CalendarMonth FillCalendarMonth(const LogDocument& log, const SummaryInput& input, int year,
                                int month, const LocalDate& today);

} // namespace fellstride
