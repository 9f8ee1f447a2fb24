#pragma once

// A training goal: a distance or a duration per week, calendar month or
// calendar year, for every activity or one.

namespace fellstride {

// The most goals the settings keep.
inline constexpr int kMaxGoals = 16;

enum class GoalMeasure : int { Distance = 0, Duration = 1 };
enum class GoalPeriod : int { Week = 0, Month = 1, Year = 2 };

struct Goal {
    GoalMeasure measure = GoalMeasure::Distance;
    GoalPeriod period = GoalPeriod::Week;
    int activity = -1;   // -1: every activity
    double target = 0.0; // km for a distance, seconds for a duration

    friend bool operator==(const Goal&, const Goal&) = default;
};

} // namespace fellstride
