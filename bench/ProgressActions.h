#pragma once

// The progress views' work on a loaded log: every personal record, one
// calendar month and the 52-week trend, each to be done within the time of
// a weekly summary of the same log.

#include "bench/BenchLog.h"
#include "bench/TargetReport.h"

namespace fellstride::bench {

void RegisterProgressActions(BenchLog& log);
// One target line per action against "summary/weekly" at that size.
void AddProgressTargets(const TimingReporter& timing, TargetReport& report, int size);

} // namespace fellstride::bench
