#pragma once

// The fastest stretch of each standard length anywhere in a track (1 km,
// 1 mile, 5 km, 10 km, half marathon, marathon), and the fastest of each
// over many tracks.

#include "workouts/TrackProfile.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fellstride::workouts {

inline constexpr std::array kBestEffortMetres = {1000.0, 1609.344, 5000.0, 10000.0, 21097.5, 42195.0};

struct BestEffort {
    double metres = 0.0;
    double seconds = 0.0;
    // Where the stretch starts, from the track's start.
    double startMetres = 0.0;
};

// One effort per standard length the track covers, shortest first. The
// stretch's start is read between the points around it, so that it is
// exactly its length.
std::vector<BestEffort> BestEffortsOf(std::span<const ProfilePoint> profile);

// The fastest effort of each length over all tracks added, with its entry.
class BestEffortTable {
public:
    struct Best {
        BestEffort effort;
        std::uint32_t recordId = 0;
    };

    void Add(std::uint32_t recordId, std::span<const ProfilePoint> profile);
    // The same for a track's points.
    void AddTrack(std::uint32_t recordId, std::span<const import::TrackSample> track);
    // One per length some track covered, shortest first.
    std::vector<Best> Bests() const;

private:
    std::array<Best, kBestEffortMetres.size()> m_bests{};
    // Kept from track to track, so that a profile seldom allocates.
    std::vector<ProfilePoint> m_profile;
};

} // namespace fellstride::workouts
