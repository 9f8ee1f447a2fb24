#pragma once

// How far each goal has come in its current period. Goals count every live
// entry of their activity, whatever the filters show: a goal names its own.
// The pace so far is what was done over the days of the period already over;
// a goal is on track while that pace, kept to the period's end, reaches the
// target. On the period's first day no day is over, so no goal is behind.

#include "model/Goal.h"
#include "platform/core/LocalDate.h"
#include "platform/core/UserText.h"

#include <vector>

namespace fellstride {

class LogDocument;

enum class GoalState { OnTrack, Behind, Reached };

struct GoalProgress {
    Goal goal;
    // The current period.
    LocalDate first;
    LocalDate last;
    // km or seconds, as the goal's target.
    double done = 0.0;
    double left = 0.0;
    // Today counts: 1 on the period's last day.
    int daysLeft = 0;
    GoalState state = GoalState::OnTrack;
};

// One progress per goal, in order, on the day today; weeks start on
// weekStarts (0 Sunday to 6 Saturday).
std::vector<GoalProgress> ComputeGoalProgress(const LogDocument& log,
                                              const std::vector<Goal>& goals, long weekStarts,
                                              const LocalDate& today);

// "on track: 31.2 of 40 km, 3 days left", "behind: 12.5 of 40 km, 1 day left",
// "reached: 42.1 of 40 km"; durations as hours and minutes ("3:20 of 5:00 h").
// km picks km or miles for a distance.
UserText GoalStatusText(const GoalProgress& progress, bool km);

} // namespace fellstride
