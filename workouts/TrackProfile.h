#pragma once

// A track as time against distance: the points that have both, from the
// start, with distance and time never going back. Splits and best efforts
// are read from it.

#include "import/ActivityTrack.h"

#include <span>
#include <vector>

namespace fellstride::workouts {

struct ProfilePoint {
    // Since the track's first such point.
    double seconds = 0.0;
    double metres = 0.0;
};

std::vector<ProfilePoint> TrackProfile(std::span<const import::TrackSample> track);
// The same into profile, whose room is kept for the next track.
void FillTrackProfile(std::span<const import::TrackSample> track,
                      std::vector<ProfilePoint>& profile);

} // namespace fellstride::workouts
