#pragma once

// The kept workouts beside their references, measured in the same run:
// opening the detail screen's data of a 10-hour track recorded every second
// against parsing its FIT file, and the best efforts of many kept tracks
// against one pass over their points.

#include "import/ActivityTrack.h"
#include "workouts/WorkoutIndex.h"

#include <string>
#include <vector>

namespace fellstride::bench {

class TargetReport;
class TimingReporter;

inline constexpr int kLongTrackSeconds = 36000;
inline constexpr int kKeptTracks = 1000;
inline constexpr int kKeptTracksReduced = 10;

class WorkoutBench {
public:
    // Writes the long FIT file as an import keeps it, beside a log at
    // folder/workouts.dat, and makes trackCount hour-long tracks in memory.
    WorkoutBench(const std::string& folder, int trackCount);

    const std::string& DataFile() const { return m_dataFile; }
    const std::string& FitPath() const { return m_fitPath; }
    const workouts::WorkoutLink& Link() const { return m_link; }
    const std::vector<std::vector<import::TrackSample>>& Tracks() const { return m_tracks; }

private:
    std::string m_dataFile;
    std::string m_fitPath;
    workouts::WorkoutLink m_link;
    std::vector<std::vector<import::TrackSample>> m_tracks;
};

// "workout_fit_parse", "workout_detail_open", "track_pass/N", "best_efforts/N".
void RegisterWorkoutActions(const WorkoutBench& bench);
void AddWorkoutTargets(const TimingReporter& timing, const WorkoutBench& bench,
                       TargetReport& report);

} // namespace fellstride::bench
