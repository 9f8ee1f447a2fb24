// fellstride-bench: every action a user waits for on the largest log the format
// allows, beside the physical floor and SQLite, with one line per target.
//   fellstride-bench            full run (1,024, 8,192 and 32,768 entries)
//   fellstride-bench --reduced  1,024 entries, one short repetition (run by the tests)

#include "bench/Actions.h"
#include "bench/ImportActions.h"
#include "bench/MemoryProbe.h"
#include "bench/ProcessTimer.h"
#include "bench/ProgressActions.h"
#include "bench/TargetReport.h"
#include "bench/WorkoutActions.h"
#include "model/LogColumn.h"
#include "platform/core/MemoryTuning.h"
#ifdef FELLSTRIDE_BENCH_QT
#include "bench/QtListModelActions.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace fellstride::bench;

namespace {

// Sizes are divided by this for the printed MB figures, and the memory budget below allows 20 of
// these units on top of three times the file size.
constexpr double kMegabyte = 1024.0 * 1024.0;

// mkdtemp replaces the trailing XXXXXX in place, so the pattern is copied into a writable,
// NUL-terminated buffer and the created name is read back from it. When mkdtemp fails, the result
// is an empty text.
std::string MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fellstride-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) : std::string();
}

// Action names as they are registered: open, refill and save, then an ascending and a descending
// sort for each log column index (column 3 gives sort/3/asc and sort/3/desc), then one summary per
// mode name, and qt_model only in the Qt build.
std::vector<std::string> ComparedActions() {
    std::vector<std::string> actions = {"open", "refill", "save"};
    for (int column = 0; column < fellstride::kLogColumnCount; ++column) {
        actions.push_back("sort/" + std::to_string(column) + "/asc");
        actions.push_back("sort/" + std::to_string(column) + "/desc");
    }
    for (const char* mode : kModeNames) {
        actions.push_back(std::string("summary/") + mode);
    }
#ifdef FELLSTRIDE_BENCH_QT
    actions.push_back("qt_model");
#endif
    return actions;
}

// Maps an action to the timing it is held against. open goes to sqlite_load and refill to
// sqlite_sort/1/asc; anything else is prefixed, so sort/2/desc meets sqlite_sort/2/desc and
// summary/weekly meets sqlite_summary/weekly.
std::string SqliteCounterpart(const std::string& action) {
    if (action == "open") {
        return "sqlite_load";
    }
    if (action == "refill") {
        return "sqlite_sort/1/asc";
    }
    return "sqlite_" + action;
}

// Every target hands TargetReport::Ratio a name, a measured time, a reference time and a limit.
// Times are looked up by action name and entry count. size is the log the targets are judged on;
// growth compares each action at kLargest against kMiddle, which only a full run has registered.
void AddTargets(const TimingReporter& timing, TargetReport& report, int size, bool growth) {
    // Timings are named "action/entries", for example "open/1024".
    auto at = [&](const std::string& action, int n) {
        return timing.Seconds(action + "/" + std::to_string(n));
    };
    report.Ratio("open_vs_floor", at("open", size), at("open_floor", size), 4.0);
    report.Ratio("save_vs_floor", at("save", size), at("save_floor", size), 1.5);
    for (const std::string& action : ComparedActions()) {
        // save and qt_model get no SQLite target here; save is printed against sqlite_commit below
        // instead. open gets the tighter limit of 0.3 and every other action a limit of 1.0.
        if (action != "save" && action != "qt_model") {
            report.Ratio(action + "_vs_sqlite", at(action, size),
                         at(SqliteCounterpart(action), size), action == "open" ? 0.3 : 1.0);
        }
        // Off in a reduced run, which registers only the first size, so there are no kMiddle or
        // kLargest timings to read.
        if (growth) {
            report.Ratio(action + "_growth_8192_to_32768", at(action, kLargest),
                         at(action, kMiddle), 4.5);
        }
    }
    // A printed figure only, not a target, so it can never fail the run.
    std::printf("info save_vs_sqlite_commit: %.3f\n", at("save", size) / at("sqlite_commit", size));
}

// The peak is set against three times the file size plus 20 MB. For example, a 10 MB file may peak
// at 50 MB before the ratio exceeds its limit of 1.0.
void AddMemoryTarget(const std::string& path, TargetReport& report) {
    long peak = PeakBytesOfOpenLog(path);
    double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    std::printf("info memory: peak %.1f MB for a %.1f MB file\n", peak / kMegabyte,
                fileBytes / kMegabyte);
    report.Ratio("memory_vs_budget", static_cast<double>(peak), 3 * fileBytes + 20 * kMegabyte,
                 1.0);
}

// fellstride-cli against the sqlite3 shell, both as whole processes on the
// same rows: start-up, loading and output included.
void AddProcessTargets(BenchLog& log, TargetReport& report, bool reduced) {
    log.Sqlite().Checkpoint();
    const std::string& data = log.LogPath();
    const std::string& db = log.Sqlite().Path();
    const std::string cli = FELLSTRIDE_CLI_PATH;
    // The day number of the first day of kToday's week: the days since 1970 minus the weekday. The
    // SQL is built from this value while the CLI is handed kTodayText, so both count the same
    // week. With a weekday of 3 it lies three days before kToday.
    const auto weekStart =
        static_cast<int>(fellstride::DaysFromCivil(kToday) - fellstride::DayOfWeek(kToday));
    struct Pair {
        const char* name;
        std::vector<std::string> ours;
        std::vector<std::string> sqlite;
    };
    // Each pair does the same work twice, once as a whole fellstride-cli process and once as the
    // sqlite3 shell: the weekly summary, the list sorted by column 2 against rows ordered by
    // location, and check against a full scan.
    const Pair pairs[] = {
        {"process_summary_weekly_vs_sqlite3",
         {cli, "summary", "--file", data, "--mode", "weekly", "--today", kTodayText},
         {"sqlite3", db, SqliteReference::WeeklyTotalsSql(weekStart)}},
        {"process_list_sort_2_vs_sqlite3",
         {cli, "list", "--file", data, "--sort", "2"},
         {"sqlite3", "-csv", "-header", db, SqliteReference::ListSql("location")}},
        {"process_check_vs_sqlite3",
         {cli, "check", "--file", data},
         {"sqlite3", db, SqliteReference::FullScanSql()}},
    };
    // Each pair runs 3 times in a reduced run and 21 times in a full one. The two times come back
    // in seconds and are printed in ms. Our process must take at most half the shell's time.
    const ProcessTimer timer(log.Folder());
    for (const Pair& pair : pairs) {
        const ProcessPairTiming timing = timer.Compare(pair.ours, pair.sqlite, reduced ? 3 : 21);
        std::printf("info %s: %.1f ms against %.1f ms (medians)\n", pair.name, timing.first * 1e3,
                    timing.second * 1e3);
        report.Ratio(pair.name, timing.first, timing.second, 0.5);
    }
}

} // namespace

// The memory-probe form (flag plus path, exactly two arguments) is answered before Google
// Benchmark sees the arguments: the process then only runs the probe and exits with its status.
int main(int argc, char** argv) {
    // As the program and the command line do.
    fellstride::KeepFreedMemoryForReuse();
    if (argc == 3 && std::strcmp(argv[1], kMemoryProbeFlag) == 0) {
        return RunMemoryProbe(argv[2]);
    }
    // --reduced is only recognised as the first argument. It is taken out so that Google Benchmark
    // gets only its own flags, and a 0.01 s minimum time is added instead. args points into
    // minTime, which lives until main returns.
    bool reduced = argc > 1 && std::strcmp(argv[1], "--reduced") == 0;
    std::vector<char*> args(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=0.01";
    if (reduced) {
        args.erase(args.begin() + 1);
        args.push_back(minTime.data());
    }
    int benchArgc = static_cast<int>(args.size());
    // Initialize receives a count that it can change, so the local copy is passed rather than
    // argc.
    benchmark::Initialize(&benchArgc, args.data());
#ifdef FELLSTRIDE_BENCH_QT
    StartQtApplication(argc, argv);
#endif

    // Every log and generated file goes into this folder, and it is removed as a whole at the end.
    std::string folder = MakeFolder();
    std::vector<std::unique_ptr<BenchLog>> logs;
    // Each log is held through a unique_ptr, so a BenchLog keeps its address when the vector grows
    // and the actions registered on it still reach it.
    for (int size : kSizes) {
        logs.push_back(std::make_unique<BenchLog>(folder, size));
        RegisterActions(*logs.back());
        RegisterProgressActions(*logs.back());
#ifdef FELLSTRIDE_BENCH_QT
        RegisterQtListModelActions(*logs.back());
#endif
        // A reduced run keeps only the first size, so logs.back() is then the kSizes[0] log. That
        // matches the size chosen for the targets below, just as the last log matches kLargest in
        // a full run.
        if (reduced) {
            break;
        }
    }

    const GpxBenchFiles gpxFiles(folder, reduced ? kImportFilesReduced : kImportFiles);
    RegisterImportActions(gpxFiles);
    const WorkoutBench workouts(folder, reduced ? kKeptTracksReduced : kKeptTracks);
    RegisterWorkoutActions(workouts);

    // Collects each benchmark's time under its name; all the targets below read from it once the
    // run has finished.
    TimingReporter timing;
    benchmark::RunSpecifiedBenchmarks(&timing);

    TargetReport report;
    int size = reduced ? kSizes[0] : kLargest;
    AddTargets(timing, report, size, !reduced);
    AddProgressTargets(timing, report, size);
    AddProcessTargets(*logs.back(), report, reduced);
    AddMemoryTarget(logs.back()->LogPath(), report);
    AddImportTarget(gpxFiles, folder, FELLSTRIDE_CLI_PATH, reduced, report);
    AddWorkoutTargets(timing, workouts, report);
    report.Print();
    // The logs are destroyed before their folder is removed.
    logs.clear();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    // A reduced run only proves that the benchmark works; its timings are too short to judge.
    return reduced || report.AllOk() ? 0 : 1;
}
