/*
 * Runs commands as child processes with posix_spawnp and times each by wall clock, in alternating
 * pairs so both commands meet the same machine state. Each child gets a small environment built
 * once in the constructor, and its output goes to /dev/null. A child that fails to start, is
 * killed or exits nonzero yields 0 seconds, and Median turns any such 0 into a 0 result.
 */
#include "bench/ProcessTimer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace fellstride::bench {
namespace {

double Median(std::vector<double> values) {
    // One failed run makes the whole median 0, so a failure cannot hide among good runs.
    if (values.empty() || std::find(values.begin(), values.end(), 0.0) != values.end()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // {3,1,2} gives 2; {4,1,3,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The pointers point into texts, which must outlive them and stay unresized; the final null ends
// the list as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ProcessTimer::ProcessTimer(const std::string& folder) {
    const char* path = std::getenv("PATH");
    // The children see only these five variables; PATH is copied so spawnp can find the commands.
    m_environment = {"HOME=" + folder, "XDG_CONFIG_HOME=" + folder + "/config",
                     "XDG_CONFIG_DIRS=" + folder + "/config-dirs",
                     "XDG_DATA_HOME=" + folder + "/data",
                     std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")};
}

ProcessPairTiming ProcessTimer::Compare(const std::vector<std::string>& first,
                                        const std::vector<std::string>& second, int runs) const {
    // Untimed warm-up runs, one per command.
    RunOnce(first);
    RunOnce(second);
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int run = 0; run < runs; ++run) {
        firstTimes.push_back(RunOnce(first));
        secondTimes.push_back(RunOnce(second));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

double ProcessTimer::RunOnce(const std::vector<std::string>& command) const {
    // Copies, because Pointers needs mutable char buffers.
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = m_environment;
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process start-up is included.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return 0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace fellstride::bench
