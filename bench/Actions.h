#pragma once

// The actions a user waits for, as the benchmark times them, and their SQLite
// and file-floor references.

#include "bench/BenchLog.h"
#include "model/SummaryPeriods.h"
#include "platform/core/LocalDate.h"

namespace fellstride::bench {

// Sizes of the full run; the reduced run uses only the first.
inline constexpr int kSizes[] = {1024, 8192, 32768};
inline constexpr int kLargest = 32768;
inline constexpr int kMiddle = 8192;
inline constexpr int kScreenRows = 30;
// The end of the generated log, so that every time frame has entries.
inline constexpr LocalDate kToday{2025, 12, 31};
inline constexpr const char* kTodayText = "2025-12-31";

// The summary modes timed, named by the index of their mode.
inline constexpr SummaryMode kTimedModes[] = {kSummaryOverview, kSummaryWeekly, kSummaryMonthly};
const char* const kModeNames[] = {"overview", "weekly", "monthly"};

void RegisterActions(BenchLog& log);

} // namespace fellstride::bench
