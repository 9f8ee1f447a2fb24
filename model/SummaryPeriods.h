#pragma once

// The periods of the Summary Screen's three time frames, labelled and dated,
// with every sum at 0.

#include "model/SummaryRow.h"

#include <vector>

namespace fellstride {

enum SummaryMode : int {
    kSummaryOverview = 0,
    kSummaryWeekly = 1,
    kSummaryMonthly = 2,
    // One row per equipment item instead of periods (see EquipmentSummary).
    kSummaryEquipment = 3,
};

inline constexpr int kOverviewRows = 5;
inline constexpr int kHistoryRows = 25;

// Overview: this week, this month, this year, last year, total. Weekly and
// monthly: the current period and the 24 before it. Another mode gives none.
// weekStarts is the first day of the week, 0 Sunday to 6 Saturday; other
// values count modulo 7.
std::vector<SummaryRow> MakeSummaryPeriods(SummaryMode mode, const LocalDate& today,
                                           long weekStarts);

// The first day of the week that holds date, weeks starting on weekStarts as
// above.
LocalDate WeekStart(const LocalDate& date, long weekStarts);

// "January" to "December"; empty outside 1-12.
std::u16string_view FullMonthName(int month);

} // namespace fellstride
