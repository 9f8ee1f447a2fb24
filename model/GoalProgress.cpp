/*
 * Works out each goal's progress in its current period. Each goal gets the week, month or year
 * around today, and one scan covers the span of all these periods. Each entry adds its km or
 * seconds to every goal whose period holds its date and whose activity matches. Left, days left
 * and state follow from the totals, and GoalStatusText writes them with the unit and the plural
 * forms.
 */
#include "model/GoalProgress.h"

#include "model/EntryScan.h"
#include "model/ExactDistance.h"
#include "model/NumberText.h"
#include "model/SummaryPeriods.h"

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

// Weeks run seven days from WeekStart; any period other than a week or a month falls through to
// the calendar year.
DateRange PeriodOf(GoalPeriod period, const LocalDate& today, long weekStarts) {
    switch (period) {
    case GoalPeriod::Week: {
        const LocalDate first = WeekStart(today, weekStarts);
        return {first, AddDays(first, kDaysPerWeek - 1)};
    }
    case GoalPeriod::Month:
        return {{today.year, today.month, 1}, LastDayOfMonth(today.year, today.month)};
    case GoalPeriod::Year:
        break;
    }
    return {{today.year, 1, 1}, {today.year, 12, 31}};
}

long DaysBetween(const LocalDate& first, const LocalDate& last) {
    return DaysFromCivil(last) - DaysFromCivil(first);
}

GoalState StateOf(const GoalProgress& progress, const LocalDate& today) {
    if (progress.done >= progress.goal.target) {
        return GoalState::Reached;
    }
    // Days already over, today excluded: 0 on the period's first day.
    const auto over = static_cast<double>(DaysBetween(progress.first, today));
    const auto length = static_cast<double>(DaysBetween(progress.first, progress.last) + 1);
    // Pace is compared by cross-multiplying, so there is no division by zero days. A 40 km week
    // with 18 km done after 3 days gives 126 against 120, on track; 16 km gives 112, behind.
    return progress.done * length >= progress.goal.target * over ? GoalState::OnTrack
                                                                 : GoalState::Behind;
}

// Tenths, cut: a goal 0.04 short never reads as its target.
std::u16string TenthsText(double value) {
    // The small addition keeps a sum such as 31.1999999 from dropping a tenth; 39.96 still writes
    // 39.9.
    const auto tenths = static_cast<long long>(std::floor(value * 10.0 + 1e-9));
    std::u16string text = IntText(tenths / 10);
    if (tenths % 10 != 0) {
        text += u"." + IntText(tenths % 10);
    }
    return text;
}

// "3:20": hours and minutes, cut.
std::u16string HoursText(double seconds) {
    // 12000 seconds are 200 minutes, written "3:20".
    const auto minutes = static_cast<long long>(std::floor(seconds / 60.0 + 1e-9));
    return IntText(minutes / 60) + (minutes % 60 < 10 ? u":0" : u":") + IntText(minutes % 60);
}

UserText AmountText(const GoalProgress& progress, bool km) {
    if (progress.goal.measure == GoalMeasure::Duration) {
        return FS_TR("Goals", "%1 of %2 h")
            .Arg(HoursText(progress.done))
            .Arg(HoursText(progress.goal.target));
    }
    // Targets and totals are in km; this factor, about 0.621, gives miles.
    const double factor = km ? 1.0 : static_cast<double>(kExactKm) / kExactMile;
    return (km ? FS_TR("Goals", "%1 of %2 km") : FS_TR("Goals", "%1 of %2 miles"))
        .Arg(TenthsText(progress.done * factor))
        .Arg(TenthsText(progress.goal.target * factor));
}

} // namespace

std::vector<GoalProgress> ComputeGoalProgress(const LogDocument& log,
                                              const std::vector<Goal>& goals, long weekStarts,
                                              const LocalDate& today) {
    std::vector<GoalProgress> progress;
    if (goals.empty()) {
        return progress;
    }
    // Starts at today and widens to cover every goal's period, so one scan serves all the goals.
    DateRange all{today, today};
    for (const Goal& goal : goals) {
        const DateRange period = PeriodOf(goal.period, today, weekStarts);
        progress.push_back({goal, period.first, period.last});
        all = {std::min(all.first, period.first), std::max(all.last, period.last)};
    }
    // No display prefs are given: only the activity is read from this entry.
    LogEntry entry(nullptr, &log.AppInfo());
    ScanEntries(log, {}, all, [&](const ScannedEntry& scanned) {
        const LocalDate date = scanned.Date();
        int activity = -1;
        for (GoalProgress& each : progress) {
            if (date < each.first || each.last < date) {
                continue;
            }
            // Decodes at most once per entry, and only when a goal with an activity covers its
            // date; the distance and the seconds come from the head without decoding.
            if (each.goal.activity != -1 && activity == -1) {
                scanned.Decode(entry);
                activity = entry.GetActivity();
            }
            if (each.goal.activity == -1 || each.goal.activity == activity) {
                each.done += each.goal.measure == GoalMeasure::Distance
                                 ? ExactDistanceIn(ExactDistanceOf(scanned.head), true)
                                 : static_cast<double>(scanned.head.seconds);
            }
        }
    });
    for (GoalProgress& each : progress) {
        // Clipped at 0 once the goal is passed.
        each.left = std::max(each.goal.target - each.done, 0.0);
        each.daysLeft = static_cast<int>(DaysBetween(today, each.last) + 1);
        each.state = StateOf(each, today);
    }
    return progress;
}

UserText GoalStatusText(const GoalProgress& progress, bool km) {
    UserText amount = AmountText(progress, km);
    switch (progress.state) {
    case GoalState::Reached:
        return FS_TR("Goals", "reached: %1").Arg(std::move(amount));
    case GoalState::Behind:
    case GoalState::OnTrack:
        break;
    }
    UserText days =
        Counted(progress.daysLeft, FS_TR("Goals", "1 day left"), FS_TR("Goals", "%n days left"));
    return (progress.state == GoalState::OnTrack ? FS_TR("Goals", "on track: %1, %2")
                                                 : FS_TR("Goals", "behind: %1, %2"))
        .Arg(std::move(amount))
        .Arg(std::move(days));
}

} // namespace fellstride
