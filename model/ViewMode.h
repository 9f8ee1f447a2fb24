#pragma once

namespace fellstride {

// What the main view shows; the first two numbers are those of the
// "ViewModePref" setting, which keeps no other.
enum class ViewMode { LogScreen = 0, SummaryScreen = 1, Records = 2, Calendar = 3, Trends = 4 };

} // namespace fellstride
