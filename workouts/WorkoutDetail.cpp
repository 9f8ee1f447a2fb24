#include "workouts/WorkoutDetail.h"

namespace fellstride::workouts {

WorkoutDetail DetailOf(import::ImportedActivity activity, double splitMetres) {
    WorkoutDetail detail;
    detail.series = SeriesOf(activity.track);
    detail.splits = SplitsOf(activity.track, splitMetres);
    detail.bestEfforts = BestEffortsOf(TrackProfile(activity.track));
    detail.activity = std::move(activity);
    return detail;
}

} // namespace fellstride::workouts
