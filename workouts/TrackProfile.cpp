/*
 * Builds the time-against-distance profile that splits and best efforts read, filling a caller's
 * vector so that its room can be reused from one track to the next.
 */
#include "workouts/TrackProfile.h"

#include <algorithm>

namespace fellstride::workouts {

std::vector<ProfilePoint> TrackProfile(std::span<const import::TrackSample> track) {
    std::vector<ProfilePoint> profile;
    FillTrackProfile(track, profile);
    return profile;
}

void FillTrackProfile(std::span<const import::TrackSample> track,
                      std::vector<ProfilePoint>& profile) {
    // The vector is sized for every sample up front and cut to the kept count at the end, so
    // points are written in place instead of appended.
    profile.resize(track.size());
    std::size_t count = 0;
    double startTime = 0.0;
    double startDistance = 0.0;
    for (const import::TrackSample& sample : track) {
        if (!import::HasValue(sample.time) || !import::HasValue(sample.distance)) {
            continue;
        }
        if (count == 0) {
            startTime = sample.time;
            startDistance = sample.distance;
            profile[count++] = {};
            continue;
        }
        const ProfilePoint& previous = profile[count - 1];
        const double seconds = sample.time - startTime;
        // A clock stepping back would make negative times.
        if (seconds >= previous.seconds) {
            // Distance is held at the previous value when a sample reads less, so metres never
            // decrease.
            profile[count++] = {seconds, std::max(sample.distance - startDistance, previous.metres)};
        }
    }
    profile.resize(count);
}

} // namespace fellstride::workouts
