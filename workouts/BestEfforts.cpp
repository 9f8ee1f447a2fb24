#include "workouts/BestEfforts.h"

namespace fellstride::workouts {

namespace {

constexpr std::size_t kLengths = kBestEffortMetres.size();
using EffortRow = std::array<BestEffort, kLengths>;

// One pass for every length: each keeps the last point at or before the
// length back from the current one, which only moves forward. A length the
// track does not cover keeps metres 0.
EffortRow BestEffortRow(std::span<const ProfilePoint> profile) {
    std::array<std::size_t, kLengths> starts{};
    EffortRow bests{};
    for (std::size_t end = 1; end < profile.size(); ++end) {
        const ProfilePoint& last = profile[end];
        for (std::size_t length = 0; length < kLengths; ++length) {
            const double from = last.metres - kBestEffortMetres[length];
            if (from < 0.0) {
                break; // the longer lengths do not fit either
            }
            std::size_t& start = starts[length];
            while (profile[start + 1].metres <= from) {
                ++start;
            }
            const ProfilePoint& before = profile[start];
            const ProfilePoint& after = profile[start + 1];
            const double share = (from - before.metres) / (after.metres - before.metres);
            const double seconds =
                last.seconds - (before.seconds + share * (after.seconds - before.seconds));
            BestEffort& best = bests[length];
            if (best.metres == 0.0 || seconds < best.seconds) {
                best = {kBestEffortMetres[length], seconds, from};
            }
        }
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
