#pragma once

// Whole processes timed side by side: each pair of commands runs in turn, so
// that both meet the same machine, and each is judged by its median wall time.

#include <string>
#include <vector>

namespace fellstride::bench {

struct ProcessPairTiming {
    double first = 0; // median seconds; 0 when a run failed
    double second = 0;
};

class ProcessTimer {
public:
    // The processes start in folder with HOME and the XDG folders inside it,
    // so that no user setting or start-up file reaches them; output goes nowhere.
    explicit ProcessTimer(const std::string& folder);

    // Runs each command runs times, alternating, after one untimed run of each.
    ProcessPairTiming Compare(const std::vector<std::string>& first,
                              const std::vector<std::string>& second, int runs) const;

private:
    // Seconds from start to exit; 0 when the process did not start or failed.
    double RunOnce(const std::vector<std::string>& command) const;

    std::vector<std::string> m_environment;
};

} // namespace fellstride::bench
