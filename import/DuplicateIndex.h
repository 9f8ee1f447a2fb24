#pragma once

// The rule that keeps an import from adding a workout twice: a workout that
// starts within a minute of a known start is already there, whatever its
// distance (one recording read from two formats measures the distance
// differently); an entry on the same date, within 1% of its distance and 2
// seconds of its duration, is too. Distances in miles and km compare in km.
// Starts are known only for entries imported from activity files.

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
    // startUtcSeconds 0: the start is not known.
    void Add(const LogEntry& entry, std::int64_t startUtcSeconds = 0);
    void AddStart(std::int64_t startUtcSeconds);
    bool Contains(const LogEntry& entry, std::int64_t startUtcSeconds = 0) const;

private:
    struct Workout {
        double km;
        std::uint32_t seconds;
    };
    static Workout WorkoutOf(const LogEntry& entry);
    static long DayOf(const LogEntry& entry);

    bool ContainsStart(std::int64_t startUtcSeconds) const;

    std::unordered_map<long, std::vector<Workout>> m_byDay;
    // Kept in order.
    std::vector<std::int64_t> m_starts;
};

} // namespace fellstride::import
