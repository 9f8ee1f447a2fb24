#include "workouts/TrackProfile.h"

#include <algorithm>

namespace fellstride::workouts {

std::vector<ProfilePoint> TrackProfile(std::span<const import::TrackSample> track) {
    std::vector<ProfilePoint> profile;
    profile.reserve(track.size());
    double startTime = 0.0;
    double startDistance = 0.0;
    for (const import::TrackSample& sample : track) {
        if (!import::HasValue(sample.time) || !import::HasValue(sample.distance)) {
            continue;
        }
        if (profile.empty()) {
            startTime = sample.time;
            startDistance = sample.distance;
        }
        const ProfilePoint point{sample.time - startTime, sample.distance - startDistance};
        if (!profile.empty() && point.seconds < profile.back().seconds) {
            continue; // a clock stepping back would make negative times
        }
        profile.push_back(
            {point.seconds, profile.empty() ? 0.0 : std::max(point.metres, profile.back().metres)});
    }
    return profile;
}

} // namespace fellstride::workouts
