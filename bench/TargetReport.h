#pragma once

// Collects the time per iteration of every benchmark run and prints one line per
// target: "target NAME: RATIO (limit LIMIT) ok|FAIL".

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace fellstride::bench {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved table reads cleanly.
    TimingReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration of the named benchmark; 0 when it did not run.
    double Seconds(const std::string& name) const;

private:
    std::map<std::string, double> m_seconds;
};

class TargetReport {
public:
    // Records the ratio against its limit; a missing measurement fails.
    void Ratio(const std::string& name, double value, double reference, double limit);
    void Print() const;
    bool AllOk() const;

private:
    struct Line {
        std::string name;
        double ratio;
        double limit;
        bool ok;
    };
    std::vector<Line> m_lines;
};

} // namespace fellstride::bench
