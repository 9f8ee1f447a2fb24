#include "workouts/BestEfforts.h"

#include <limits>

namespace fellstride::workouts {

namespace {

constexpr std::size_t kLengths = kBestEffortMetres.size();
using EffortRow = std::array<BestEffort, kLengths>;

// The fastest stretch of one length: for each end point, the start lies
// between the last point at or before the length back and the one after it,
// and moves only forward. metres 0 when the track is shorter. Whether a
// stretch beats the best is found by multiplying out the interpolation: a
// division per point would cost more than the rest of the pass.
BestEffort FastestStretch(std::span<const ProfilePoint> profile, double length) {
    BestEffort best;
    double bestSeconds = std::numeric_limits<double>::infinity();
    std::size_t start = 0;
    for (std::size_t end = 1; end < profile.size(); ++end) {
        const ProfilePoint& last = profile[end];
        const double from = last.metres - length;
        if (from < 0.0) {
            continue;
        }
        while (profile[start + 1].metres <= from) {
            ++start;
        }
        const ProfilePoint& before = profile[start];
        const ProfilePoint& after = profile[start + 1];
        const double gap = after.metres - before.metres;
        const double into = from - before.metres;
        const double took = after.seconds - before.seconds;
        // seconds = last - before - into / gap * took, and gap > 0.
        if ((last.seconds - before.seconds - bestSeconds) * gap < into * took) {
            bestSeconds = last.seconds - before.seconds - into / gap * took;
            best = {length, bestSeconds, from};
        }
    }
    return best;
}

EffortRow BestEffortRow(std::span<const ProfilePoint> profile) {
    EffortRow bests{};
    const double covered = profile.empty() ? 0.0 : profile.back().metres;
    for (std::size_t length = 0; length < kLengths && kBestEffortMetres[length] <= covered;
         ++length) {
        bests[length] = FastestStretch(profile, kBestEffortMetres[length]);
    }
    return bests;
}

} // namespace

std::vector<BestEffort> BestEffortsOf(std::span<const ProfilePoint> profile) {
    std::vector<BestEffort> efforts;
    for (const BestEffort& best : BestEffortRow(profile)) {
        if (best.metres > 0.0) {
            efforts.push_back(best);
        }
    }
    return efforts;
}

void BestEffortTable::Add(std::uint32_t recordId, std::span<const ProfilePoint> profile) {
    const EffortRow row = BestEffortRow(profile);
    for (std::size_t length = 0; length < kLengths; ++length) {
        Best& best = m_bests[length];
        if (row[length].metres > 0.0 &&
            (best.effort.metres == 0.0 || row[length].seconds < best.effort.seconds)) {
            best = {row[length], recordId};
        }
    }
}

void BestEffortTable::AddTrack(std::uint32_t recordId, std::span<const import::TrackSample> track) {
    FillTrackProfile(track, m_profile);
    Add(recordId, m_profile);
}

std::vector<BestEffortTable::Best> BestEffortTable::Bests() const {
    std::vector<Best> bests;
    for (const Best& best : m_bests) {
        if (best.effort.metres > 0.0) {
            bests.push_back(best);
        }
    }
    return bests;
}

} // namespace fellstride::workouts
