/*
 * Assembles what the detail screen shows of one workout. Laps with no average heart rate first get
 * one from their track points. The series, the splits in the given unit and the best efforts are
 * then worked out from the track before the activity is moved into the result.
 */
#include "workouts/WorkoutDetail.h"

#include <limits>

namespace fellstride::workouts {

namespace {

// Each lap runs until the next begins; the last to the track's end.
void FillLapHeartRates(import::ImportedActivity& activity) {
    std::vector<import::ActivityLap>& laps = activity.laps;
    for (std::size_t lap = 0; lap < laps.size(); ++lap) {
        if (import::HasValue(laps[lap].averageHeartRate) ||
            !import::HasValue(laps[lap].startTime)) {
            continue;
        }
        // A lap whose next lap has no start time runs to the end of the track, as the last lap
        // does.
        const double end = lap + 1 < laps.size() && import::HasValue(laps[lap + 1].startTime)
                               ? laps[lap + 1].startTime
                               : std::numeric_limits<double>::infinity();
        double sum = 0.0;
        int count = 0;
        for (const import::TrackSample& sample : activity.track) {
            if (sample.time >= laps[lap].startTime && sample.time < end &&
                import::HasValue(sample.heartRate)) {
                sum += sample.heartRate;
                ++count;
            }
        }
        laps[lap].averageHeartRate = count > 0 ? sum / count : import::kNoValue;
    }
}

} // namespace

WorkoutDetail DetailOf(import::ImportedActivity activity, double splitMetres) {
    FillLapHeartRates(activity);
    WorkoutDetail detail;
    detail.series = SeriesOf(activity.track);
    detail.splits = SplitsOf(activity.track, splitMetres);
    detail.bestEfforts = BestEffortsOf(TrackProfile(activity.track));
    // The activity is moved last because the lines above still read its track.
    detail.activity = std::move(activity);
    return detail;
}

} // namespace fellstride::workouts
