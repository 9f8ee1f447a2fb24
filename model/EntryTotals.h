#pragma once

// Sums over entries as the progress views show them: how many, how far, how
// long, and the distance and time of the entries that have both, of which an
// average pace is made. Distances stay exact (ExactDistance).

#include "model/ExactDistance.h"
#include "model/LogEntry.h"

#include <cstdint>

namespace fellstride {

struct EntryTotals {
    std::uint32_t count = 0;
    ExactDistance distance = 0;
    std::uint64_t seconds = 0;
    ExactDistance timedDistance = 0;
    std::uint64_t timedSeconds = 0;

    void Add(const EntryHead& head) {
        const ExactDistance d = ExactDistanceOf(head);
        ++count;
        distance += d;
        seconds += head.seconds;
        if (d > 0 && head.seconds > 0) {
            timedDistance += d;
            timedSeconds += head.seconds;
        }
    }

    EntryTotals& operator+=(const EntryTotals& other) {
        count += other.count;
        distance += other.distance;
        seconds += other.seconds;
        timedDistance += other.timedDistance;
        timedSeconds += other.timedSeconds;
        return *this;
    }

    // Seconds per km or mile over the timed entries; 0 without any.
    double AveragePace(bool km) const {
        return timedDistance > 0
                   ? static_cast<double>(timedSeconds) / ExactDistanceIn(timedDistance, km)
                   : 0.0;
    }
};

} // namespace fellstride
