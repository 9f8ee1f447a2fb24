#pragma once

// Calories of an entry from its activity's rule, its distance or duration and
// the body weight (the entry's, else the default weight).

namespace fellstride {

class LogEntry;

// Whole calories; -1 without a display snapshot or program block.
int GetCalories(const LogEntry& entry);

} // namespace fellstride
