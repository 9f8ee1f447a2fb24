#include "model/GoalProgress.h"

#include "model/EntryScan.h"
#include "model/ExactDistance.h"
#include "model/NumberText.h"
#include "model/SummaryPeriods.h"

#include <algorithm>
#include <cmath>

namespace fellstride {

namespace {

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
    const auto over = static_cast<double>(DaysBetween(progress.first, today));
    const auto length = static_cast<double>(DaysBetween(progress.first, progress.last) + 1);
    return progress.done * length >= progress.goal.target * over ? GoalState::OnTrack
                                                                 : GoalState::Behind;
}

// Tenths, cut: a goal 0.04 short never reads as its target.
std::u16string TenthsText(double value) {
    const auto tenths = static_cast<long long>(std::floor(value * 10.0 + 1e-9));
    std::u16string text = IntText(tenths / 10);
    if (tenths % 10 != 0) {
        text += u"." + IntText(tenths % 10);
    }
    return text;
}

// "3:20": hours and minutes, cut.
std::u16string HoursText(double seconds) {
    const auto minutes = static_cast<long long>(std::floor(seconds / 60.0 + 1e-9));
    return IntText(minutes / 60) + (minutes % 60 < 10 ? u":0" : u":") + IntText(minutes % 60);
}

std::u16string AmountText(const GoalProgress& progress, bool km) {
    if (progress.goal.measure == GoalMeasure::Duration) {
        return HoursText(progress.done) + u" of " + HoursText(progress.goal.target) + u" h";
    }
    const double factor = km ? 1.0 : static_cast<double>(kExactKm) / kExactMile;
    return TenthsText(progress.done * factor) + u" of " +
           TenthsText(progress.goal.target * factor) + (km ? u" km" : u" miles");
}

} // namespace

std::vector<GoalProgress> ComputeGoalProgress(const LogDocument& log,
                                              const std::vector<Goal>& goals, long weekStarts,
                                              const LocalDate& today) {
    std::vector<GoalProgress> progress;
    if (goals.empty()) {
        return progress;
    }
    DateRange all{today, today};
    for (const Goal& goal : goals) {
        const DateRange period = PeriodOf(goal.period, today, weekStarts);
        progress.push_back({goal, period.first, period.last});
        all = {std::min(all.first, period.first), std::max(all.last, period.last)};
    }
    LogEntry entry(nullptr, &log.AppInfo());
    ScanEntries(log, {}, all, [&](const ScannedEntry& scanned) {
        const LocalDate date = scanned.Date();
        int activity = -1;
        for (GoalProgress& each : progress) {
            if (date < each.first || each.last < date) {
                continue;
            }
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
        each.left = std::max(each.goal.target - each.done, 0.0);
        each.daysLeft = static_cast<int>(DaysBetween(today, each.last) + 1);
        each.state = StateOf(each, today);
    }
    return progress;
}

std::u16string GoalStatusText(const GoalProgress& progress, bool km) {
    const std::u16string amount = AmountText(progress, km);
    switch (progress.state) {
    case GoalState::Reached:
        return u"reached: " + amount;
    case GoalState::Behind:
    case GoalState::OnTrack:
        break;
    }
    const std::u16string days =
        progress.daysLeft == 1 ? u"1 day left" : IntText(progress.daysLeft) + u" days left";
    return (progress.state == GoalState::OnTrack ? u"on track: " : u"behind: ") + amount + u", " +
           days;
}

} // namespace fellstride
