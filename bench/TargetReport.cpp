/*
 * Keeps each finished benchmark's real time per iteration in seconds, keyed by benchmark name,
 * while still printing the usual console table. TargetReport then turns pairs of those times into
 * ratios and checks them against limits.
 */
#include "bench/TargetReport.h"

#include <cstdio>
#include <unistd.h>

namespace fellstride::bench {
namespace {

// E.g. 2500 microseconds gives 0.0025 s. A unit outside the switch is returned unchanged.
double ToSeconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value * 1e-9;
    case benchmark::kMicrosecond:
        return value * 1e-6;
    case benchmark::kMillisecond:
        return value * 1e-3;
    case benchmark::kSecond:
        return value;
    }
    return value;
}

} // namespace

TimingReporter::TimingReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void TimingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregate rows and failed runs are skipped. A later run with the same name replaces the
        // earlier time.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
            m_seconds[run.benchmark_name()] = ToSeconds(run.GetAdjustedRealTime(), run.time_unit);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double TimingReporter::Seconds(const std::string& name) const {
    auto found = m_seconds.find(name);
    return found == m_seconds.end() ? 0.0 : found->second;
}

void TargetReport::Ratio(const std::string& name, double value, double reference, double limit) {
    // A ratio needs both times. If either is 0, the line gets ratio 0 and fails. E.g. 0.9 s
    // against 0.5 s gives 1.8, which passes a limit of 2.0.
    bool measured = value > 0 && reference > 0;
    double ratio = measured ? value / reference : 0.0;
    m_lines.push_back({name, ratio, limit, measured && ratio <= limit});
}

void TargetReport::Print() const {
    for (const Line& line : m_lines) {
        std::printf("target %s: %.3f (limit %.2f) %s\n", line.name.c_str(), line.ratio, line.limit,
                    line.ok ? "ok" : "FAIL");
    }
}

// Returns true when no lines have been added.
bool TargetReport::AllOk() const {
    for (const Line& line : m_lines) {
        if (!line.ok) {
            return false;
        }
    }
    return true;
}

} // namespace fellstride::bench
