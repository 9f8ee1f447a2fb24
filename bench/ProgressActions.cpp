/*
 * Times three progress views over a loaded log: records, the calendar of kToday's month and a
 * 52-week distance trend, each with a default SummaryInput. One table of names and functions
 * drives both registration and targets, so each benchmark's name is also the key the target step
 * looks up. AddProgressTargets needs reported timings for these names and for "summary/weekly" at
 * the same size.
 */
#include "bench/ProgressActions.h"

#include "bench/Actions.h"
#include "model/CalendarMonth.h"
#include "model/PersonalRecords.h"
#include "model/Trend.h"

#include <benchmark/benchmark.h>

#include <string>

namespace fellstride::bench {
namespace {

// As the Summary Screen's benchmark: no filters, the default settings.
SummaryInput InputOf(OpenedLog& opened) {
    SummaryInput input;
    input.appInfo = &opened.document.AppInfo();
    return input;
}

void Records(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    const SummaryInput input = InputOf(opened);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeRecords(opened.document, input).size());
    }
}

void CalendarOfTodaysMonth(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    const SummaryInput input = InputOf(opened);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FillCalendarMonth(opened.document, input, kToday.year, kToday.month, kToday)
                .weeks.size());
    }
}

void TrendOf52Weeks(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    const SummaryInput input = InputOf(opened);
    // Weekly distance over the last year, counted back from kToday.
    const TrendRequest request{TrendStatistic::Distance, TrendBucket::Week, TrendSpan::LastYear};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ComputeTrend(opened.document, input, request, kToday).points.size());
    }
}

struct ProgressAction {
    const char* name;
    void (*run)(benchmark::State&, BenchLog*);
};

// Each name becomes the prefix of a benchmark name and of a target name.
constexpr ProgressAction kActions[] = {
    {"records", Records},
    {"calendar_month", CalendarOfTodaysMonth},
    {"trend_52_weeks", TrendOf52Weeks},
};

} // namespace

void RegisterProgressActions(BenchLog& log) {
    for (const ProgressAction& action : kActions) {
        // For example, "records" on a log of 8192 entries gives "records/8192".
        const std::string name = std::string(action.name) + "/" + std::to_string(log.Size());
        benchmark::RegisterBenchmark(name.c_str(), action.run, &log);
    }
}

void AddProgressTargets(const TimingReporter& timing, TargetReport& report, int size) {
    const std::string suffix = "/" + std::to_string(size);
    for (const ProgressAction& action : kActions) {
        // For example, "calendar_month_vs_weekly_summary" at size 8192 sets "calendar_month/8192"
        // against "summary/weekly/8192", with 1.0 passed as the bound.
        report.Ratio(std::string(action.name) + "_vs_weekly_summary",
                     timing.Seconds(action.name + suffix),
                     timing.Seconds("summary/weekly" + suffix), 1.0);
    }
}

} // namespace fellstride::bench
