/*
 * Builds the dated, labelled periods for the overview, weekly and monthly summaries, all counting
 * back from today. Weekly rows step back seven days at a time from the start of the current week.
 * Monthly rows step back one calendar month at a time. WeekStart aligns a date to the chosen first
 * weekday for both the overview and the weekly rows.
 */
#include "model/SummaryPeriods.h"

#include "model/NumberText.h"
#include "platform/core/UserText.h"

#include <array>

namespace fellstride {

namespace {

constexpr std::array<std::u16string_view, 12> kMonthNames{
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};

SummaryRow MakeRow(std::u16string label, const LocalDate& start, const LocalDate& end) {
    SummaryRow row;
    row.label = std::move(label);
    row.start = start;
    row.end = end;
    return row;
}

std::u16string WeekLabel(const LocalDate& start, const LocalDate& end) {
    return IntText(start.month) + u"/" + IntText(start.day) + u" - " + IntText(end.month) + u"/" +
           IntText(end.day);
}

std::vector<SummaryRow> OverviewRows(const LocalDate& today, long weekStarts) {
    // Uses the same WeekStart as the weekly rows, so "This week" covers the same seven days in
    // both modes.
    const LocalDate weekStart = WeekStart(today, weekStarts);
    const int year = today.year;
    return {
        MakeRow(FS_TR_U16("SummaryPeriod", "This week"), weekStart, AddDays(weekStart, 6)),
        MakeRow(FS_TR_U16("SummaryPeriod", "This month"), {year, today.month, 1},
                {year, today.month, 31}),
        MakeRow(FS_TR_U16("SummaryPeriod", "This year"), {year, 1, 1}, {year, 12, 31}),
        MakeRow(FS_TR_U16("SummaryPeriod", "Last year"), {year - 1, 1, 1}, {year - 1, 12, 31}),
        MakeRow(FS_TR_U16("SummaryPeriod", "Total"), {0, 1, 1}, {65535, 12, 31}),
    };
}

std::vector<SummaryRow> WeeklyRows(const LocalDate& today, long weekStarts) {
    std::vector<SummaryRow> rows;
    LocalDate start = WeekStart(today, weekStarts);
    for (int i = 0; i < kHistoryRows; ++i) {
        const LocalDate end = AddDays(start, 6);
        rows.push_back(MakeRow(
            i == 0 ? FS_TR_U16("SummaryPeriod", "This week") : WeekLabel(start, end), start, end));
        start = AddDays(start, -7);
    }
    return rows;
}

std::vector<SummaryRow> MonthlyRows(const LocalDate& today) {
    std::vector<SummaryRow> rows;
    int year = today.year;
    int month = today.month;
    for (int i = 0; i < kHistoryRows; ++i) {
        rows.push_back(MakeRow(std::u16string(FullMonthName(month)) + u" " + IntText(year),
                               {year, month, 1}, {year, month, 31}));
        // Wraps from month 1 to month 12 of the year before. Starting from month 2 of year Y, the
        // rows run 2 and 1 of Y, then 12 of Y-1.
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
    return rows;
}

} // namespace

LocalDate WeekStart(const LocalDate& date, long weekStarts) {
    // The inner % 7 can be negative in C++, hence the + 7 and the final % 7. Day 3 with weekStarts
    // 5 gives (-2 + 7) % 7 = 5 days back, and with weekStarts 1 it gives 2.
    const long into = ((DayOfWeek(date) - weekStarts % 7) % 7 + 7) % 7;
    return AddDays(date, -into);
}

std::u16string_view FullMonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::vector<SummaryRow> MakeSummaryPeriods(SummaryMode mode, const LocalDate& today,
                                           long weekStarts) {
    switch (mode) {
    case kSummaryOverview:
        return OverviewRows(today, weekStarts);
    case kSummaryWeekly:
        return WeeklyRows(today, weekStarts);
    case kSummaryMonthly:
        return MonthlyRows(today);
    // The equipment mode and any other value get no periods, which makes ComputeSummary return an
    // empty summary.
    default:
        return {};
    }
}

} // namespace fellstride
