#pragma once

// The rule that keeps an import from adding a workout twice: an entry on the
// same date, within 1% of its distance and 2 seconds of its duration, counts
// as already there. Distances in miles and km compare in km.

#include "platform/core/LocalDate.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fellstride {
class DataFileStore;
class LogEntry;
} // namespace fellstride

namespace fellstride::import {

class DuplicateIndex {
public:
    // Every entry of the open log.
    void AddStoreEntries(const DataFileStore& store);
    void Add(const LogEntry& entry);
    bool Contains(const LogEntry& entry) const;

private:
    struct Workout {
        double km;
        std::uint32_t seconds;
    };
    static Workout WorkoutOf(const LogEntry& entry);
    static long DayOf(const LogEntry& entry);

    std::unordered_map<long, std::vector<Workout>> m_byDay;
};

} // namespace fellstride::import
