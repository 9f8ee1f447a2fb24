/*
 * Keeps the goals in indexed settings rows numbered from 1 to GoalCount, one row per field.
 */
#include "model/GoalSettings.h"

#include "model/SettingsStore.h"

#include <algorithm>

namespace fellstride {

std::vector<Goal> ReadGoals(const SettingsStore& settings) {
    std::vector<Goal> goals;
    const int count = settings.Read(setting::GoalCount);
    for (int n = 1; n <= count; ++n) {
        const Goal goal{
            settings.Read(setting::GoalMeasures, n), settings.Read(setting::GoalPeriods, n),
            settings.Read(setting::GoalActivities, n), settings.Read(setting::GoalTargets, n)};
        // A goal with no positive target is dropped and the ones after it move up, so reading and
        // then writing again renumbers them.
        if (goal.target > 0.0) {
            goals.push_back(goal);
        }
    }
    return goals;
}

void WriteGoals(SettingsStore& settings, const std::vector<Goal>& goals) {
    // Goals past kMaxGoals are not written; rows left over from a longer earlier list stay in the
    // settings, but reading stops at GoalCount.
    const int count = std::min(static_cast<int>(goals.size()), kMaxGoals);
    settings.Write(setting::GoalCount, count);
    for (int n = 1; n <= count; ++n) {
        const Goal& goal = goals[static_cast<std::size_t>(n - 1)];
        settings.Write(setting::GoalMeasures, n, goal.measure);
        settings.Write(setting::GoalPeriods, n, goal.period);
        settings.Write(setting::GoalActivities, n, goal.activity);
        settings.Write(setting::GoalTargets, n, goal.target);
    }
}

} // namespace fellstride
