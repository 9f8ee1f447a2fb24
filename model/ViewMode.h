#pragma once

namespace fellstride {

// What the main view shows; the numbers are those of the "ViewModePref" setting.
enum class ViewMode { LogScreen = 0, SummaryScreen = 1 };

} // namespace fellstride
