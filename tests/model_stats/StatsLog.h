#pragma once

// The log the statistics and Log Screen table tests share, in memory, with the
// display snapshot beside it.

#include "model/DisplayPrefs.h"
#include "tests/support/TestLog.h"

namespace fellstride::test {

class StatsLog : public TestLog {
public:
    // Categories "Untitled" at 0 and "Hills" at 1; equipment "Shoes A" and
    // "Bike"; events "Marathon" and "10K".
    StatsLog();

    DisplayPrefs prefs;
};

} // namespace fellstride::test
