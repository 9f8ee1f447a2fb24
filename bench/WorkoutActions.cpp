/*
 * Times the kept-workout actions next to the plain work they are judged against. The WorkoutBench
 * constructor writes a long FIT file, keeps it in a workout folder linked to record 1, and builds
 * the in-memory tracks. RegisterWorkoutActions registers four benchmarks that reach that state
 * through a pointer, so the bench object must outlive the run. AddWorkoutTargets compares their
 * times once a TimingReporter has collected them.
 */
#include "bench/WorkoutActions.h"

#include "bench/TargetReport.h"
#include "bench/WorkoutFiles.h"
#include "import/ActivityFileReader.h"
#include "import/ImportFileBytes.h"
#include "workouts/BestEfforts.h"
#include "workouts/KeptWorkouts.h"
#include "workouts/WorkoutDetail.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace fellstride::bench {

namespace {

constexpr std::int64_t kFirstTrackStart = 1704103200; // 2024-01-01 10:00 UTC
constexpr std::uint32_t kRecordId = 1;
constexpr int kHourSeconds = 3600;
constexpr int kSecondsApart = 3;

// Reads the file from disk in every iteration, so this reference time includes the file read as
// well as the parse.
void ParseFit(benchmark::State& state, const WorkoutBench* bench) {
    for (auto _ : state) {
        const import::ImportFileBytes bytes = import::ReadImportFile(bench->FitPath());
        const import::ActivityReadResult read = import::ReadActivityFile(bytes.bytes);
        if (read.activities.empty()) {
            state.SkipWithError("the long FIT file did not read");
        }
        benchmark::DoNotOptimize(read.activities.front().track.data());
    }
}

// What the detail screen does for the entry: find its link, read the kept
// file, and work out curves, splits and best efforts.
void OpenDetail(benchmark::State& state, const WorkoutBench* bench) {
    // The folder is opened once; each iteration repeats only the lookup, the read and the
    // analysis.
    const workouts::WorkoutFolder folder(bench->DataFile());
    for (auto _ : state) {
        std::optional<workouts::KeptTrack> track = workouts::KeptTrackOf(folder, kRecordId);
        if (!track || !track->Ok()) {
            state.SkipWithError("the kept track did not read");
            return;
        }
        const workouts::WorkoutDetail detail =
            workouts::DetailOf(std::move(track->activity), workouts::kMetresPerKm);
        benchmark::DoNotOptimize(detail.series.speed.data());
    }
}

// The reference for best efforts: it touches each sample's distance and time once and computes
// nothing else.
void OnePass(benchmark::State& state, const WorkoutBench* bench) {
    for (auto _ : state) {
        double sum = 0.0;
        for (const std::vector<import::TrackSample>& track : bench->Tracks()) {
            for (const import::TrackSample& sample : track) {
                sum += sample.distance + sample.time;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BestEfforts(benchmark::State& state, const WorkoutBench* bench) {
    for (auto _ : state) {
        workouts::BestEffortTable table;
        std::uint32_t id = 0;
        for (const std::vector<import::TrackSample>& track : bench->Tracks()) {
            table.AddTrack(++id, track);
        }
        benchmark::DoNotOptimize(table.Bests().data());
    }
}

// E.g. "best_efforts" with 1000 tracks gives "best_efforts/1000". Registration and the targets
// both build names this way, so the names match.
std::string TracksName(const std::string& action, const WorkoutBench& bench) {
    return action + "/" + std::to_string(bench.Tracks().size());
}

} // namespace

WorkoutBench::WorkoutBench(const std::string& folder, int trackCount) {
    m_dataFile = (std::filesystem::path(folder) / "workouts.dat").string();
    const std::vector<std::uint8_t> fit =
        FitFile(MakeWorkout(kFirstTrackStart, kLongTrackSeconds, 1, 4.0, 1, "cycling"));
    const std::string fitFile = "long.fit";
    m_fitPath = (std::filesystem::path(folder) / fitFile).string();
    std::ofstream(m_fitPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(fit.data()), static_cast<std::streamsize>(fit.size()));

    const workouts::WorkoutFolder kept(m_dataFile);
    UserText failure;
    // The value Keep returns goes into the link beside kRecordId and kFirstTrackStart. The link is
    // then written into the folder's index.
    m_link = {kRecordId, kept.Keep(std::vector<char>(fit.begin(), fit.end()), fitFile, failure), 0,
              kFirstTrackStart};
    (void)kept.UpdateIndex([this](workouts::WorkoutIndex& index) {
        index.Link(m_link);
        return true;
    });
    for (int n = 0; n < trackCount; ++n) {
        // Track n starts n days after the first and lasts an hour, with a point every 3 s (1201
        // points). Its base speed runs from 2.6 to 3.2 m/s, repeating every seven tracks.
        m_tracks.push_back(MakeWorkout(kFirstTrackStart + n * 86400LL, kHourSeconds, kSecondsApart,
                                       2.6 + (n % 7) * 0.1, static_cast<unsigned>(n), "running")
                               .points);
    }
}

void RegisterWorkoutActions(const WorkoutBench& bench) {
    // The millisecond unit only affects the printed table, because TimingReporter converts every
    // time to seconds.
    benchmark::RegisterBenchmark("workout_fit_parse", ParseFit, &bench)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("workout_detail_open", OpenDetail, &bench)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(TracksName("track_pass", bench).c_str(), OnePass, &bench)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(TracksName("best_efforts", bench).c_str(), BestEfforts, &bench)
        ->Unit(benchmark::kMillisecond);
}

void AddWorkoutTargets(const TimingReporter& timing, const WorkoutBench& bench,
                       TargetReport& report) {
    // Opening the detail may take at most twice as long as the FIT parse. The best efforts may
    // take at most three times one pass over the points.
    report.Ratio("workout_detail_open_vs_fit_parse", timing.Seconds("workout_detail_open"),
                 timing.Seconds("workout_fit_parse"), 2.0);
    report.Ratio("best_efforts_vs_track_pass", timing.Seconds(TracksName("best_efforts", bench)),
                 timing.Seconds(TracksName("track_pass", bench)), 3.0);
}

} // namespace fellstride::bench
