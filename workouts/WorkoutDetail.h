#pragma once

// Everything the detail screen shows of a kept workout, worked out once when
// the entry is shown: the curves, the splits in the screen's unit and the
// best efforts.

#include "import/ImportedActivity.h"
#include "workouts/BestEfforts.h"
#include "workouts/Splits.h"
#include "workouts/TrackSeries.h"

#include <vector>

namespace fellstride::workouts {

struct WorkoutDetail {
    import::ImportedActivity activity;
    TrackSeries series;
    std::vector<Split> splits;
    std::vector<BestEffort> bestEfforts;
};

// A lap the file gives no average heart rate takes that of its points.
WorkoutDetail DetailOf(import::ImportedActivity activity, double splitMetres);

} // namespace fellstride::workouts
