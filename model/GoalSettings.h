#pragma once

// The goals as the settings keep them: the rows GoalCount, GoalMeasures,
// GoalPeriods, GoalActivities and GoalTargets of the settings table (the
// group "Goals" of the settings file). Targets are in km or seconds, so that
// a change of the statistics unit keeps a goal as it was.

#include "model/Goal.h"

#include <vector>

namespace fellstride {

class SettingsStore;

// The goals in order; a goal without a target is left out.
std::vector<Goal> ReadGoals(const SettingsStore& settings);
// Replaces the stored goals; at most kMaxGoals are kept.
void WriteGoals(SettingsStore& settings, const std::vector<Goal>& goals);

} // namespace fellstride
