/*
 * Builds a month's calendar grid of whole weeks, then fills it in one scan of the log over the
 * grid's dates. Each entry found is decoded into one reused LogEntry. It is placed on its day by
 * its distance in days from the grid's first day and added to its week's totals. The week texts
 * are made last, once all totals are in.
 */
#include "model/CalendarMonth.h"

#include "model/AppInfoBlock.h"
#include "model/EntryFormat.h"
#include "model/EntryScan.h"
#include "model/LogDocument.h"
#include "model/SummaryPeriods.h"
#include "model/TimeFormat.h"

namespace fellstride {

namespace {

CalendarMonth EmptyMonth(int year, int month, long weekStarts, const LocalDate& today) {
    CalendarMonth calendar{year, month, {}};
    const long last = DaysFromCivil(LastDayOfMonth(year, month));
    // Rows start at the week start of the 1st and continue while a row's first day is in the
    // month, so the last row may run into the next month.
    for (long day = DaysFromCivil(WeekStart({year, month, 1}, weekStarts)); day <= last;
         day += kDaysPerWeek) {
        CalendarWeek& week = calendar.weeks.emplace_back();
        for (int k = 0; k < kDaysPerWeek; ++k) {
            CalendarDay& shown = week.days[static_cast<std::size_t>(k)];
            shown.date = CivilFromDays(day + k);
            shown.inMonth = shown.date.month == month;
            shown.today = shown.date == today;
        }
    }
    return calendar;
}

CalendarItem ItemOf(const ScannedEntry& scanned, const LogEntry& entry) {
    const AppInfoBlock* appInfo = entry.AppInfo();
    // Without a program block the activity text is empty. An entry without distance gets no
    // distance text.
    return {scanned.recordIndex, entry.GetActivity(),
            appInfo ? appInfo->ActivityName(entry.GetActivity()) : std::u16string(),
            ExactDistanceOf(scanned.head),
            scanned.head.distanceHundredths != 0 ? FormatDistance(entry) : std::u16string()};
}

} // namespace

CalendarMonth FillCalendarMonth(const LogDocument& log, const SummaryInput& input, int year,
                                int month, const LocalDate& today) {
    CalendarMonth calendar = EmptyMonth(year, month, input.weekStarts, today);
    if (calendar.weeks.empty()) {
        // Without rows there is no date range to scan.
        return calendar;
    }
    const LocalDate first = calendar.weeks.front().days.front().date;
    const LocalDate last = calendar.weeks.back().days.back().date;
    const long firstDay = DaysFromCivil(first);
    LogEntry entry(&input.prefs, input.appInfo);
    ScanEntries(log, {input.filters}, DateRange{first, last}, [&](const ScannedEntry& scanned) {
        const LocalDate date = scanned.Date();
        if (!IsCalendarDate(date)) {
            return;
        }
        // Days from the grid's first day give row and column: 10 days in is row 1, day 3.
        const long at = DaysFromCivil(date) - firstDay;
        CalendarWeek& week = calendar.weeks[static_cast<std::size_t>(at / kDaysPerWeek)];
        scanned.Decode(entry);
        week.days[static_cast<std::size_t>(at % kDaysPerWeek)].items.push_back(
            ItemOf(scanned, entry));
        week.totals.Add(scanned.head);
    });
    const bool km = input.prefs.SummaryInKm();
    for (CalendarWeek& week : calendar.weeks) {
        week.distanceText = ExactDistanceText(week.totals.distance, km);
        week.durationText = FormatClock(static_cast<std::uint32_t>(week.totals.seconds));
    }
    return calendar;
}

} // namespace fellstride
