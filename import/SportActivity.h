#pragma once

// Which of the log's activities a file's sport is: the activity of that very
// name, else the one of the same kind by one table of name fragments ("road
// biking", "Mountain Biking" and "cycling" are all the kind of "Bike";
// "trail_running" the kind of "Run"), else "Other", else "Run".

#include <string_view>

namespace fellstride {
struct AppInfoBlock;
} // namespace fellstride

namespace fellstride::import {

int ChooseActivity(std::u16string_view sport, const AppInfoBlock& appInfo);

} // namespace fellstride::import
