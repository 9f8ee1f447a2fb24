/*
 * Indexes known workouts so that an import can ask whether an entry is already logged. Entries are
 * grouped by calendar day, each as a distance in km and a duration, and known start times are kept
 * in a sorted vector. Contains tries the start first, then the entries of the same day. Entries
 * added from the store carry no start, so they match only by day, distance and duration.
 */
#include "import/DuplicateIndex.h"

#include "model/LiveEntries.h"
#include "model/LogEntry.h"

#include <algorithm>
#include <cmath>

namespace fellstride::import {

namespace {

constexpr double kKmPerMile = 1.609344;
constexpr double kDistanceTolerance = 0.01;
constexpr std::int64_t kSecondsTolerance = 2;
constexpr std::int64_t kStartTolerance = 60;

} // namespace

void DuplicateIndex::AddStoreEntries(const DataFileStore& store) {
    LogEntry entry;
    for (const LiveEntry& live : LiveEntries(store)) {
        live.Decode(entry);
        Add(entry);
    }
}

void DuplicateIndex::Add(const LogEntry& entry, std::int64_t startUtcSeconds) {
    m_byDay[DayOf(entry)].push_back(WorkoutOf(entry));
    AddStart(startUtcSeconds);
}

void DuplicateIndex::AddStart(std::int64_t startUtcSeconds) {
    if (startUtcSeconds != 0) {
        // Inserting at the upper bound keeps m_starts sorted, and equal starts stay side by side.
        // A start of 0 means unknown and is never stored.
        m_starts.insert(std::ranges::upper_bound(m_starts, startUtcSeconds), startUtcSeconds);
    }
}

bool DuplicateIndex::ContainsStart(std::int64_t startUtcSeconds) const {
    if (startUtcSeconds == 0) {
        return false;
    }
    // This finds the first known start at or after start - 60. For example, with a known start of
    // 1000, a query of 1050 finds 1000, which is ≤ 1110, so it matches.
    const auto next = std::ranges::lower_bound(m_starts, startUtcSeconds - kStartTolerance);
    return next != m_starts.end() && *next <= startUtcSeconds + kStartTolerance;
}

bool DuplicateIndex::Contains(const LogEntry& entry, std::int64_t startUtcSeconds) const {
    if (ContainsStart(startUtcSeconds)) {
        return true;
    }
    const auto day = m_byDay.find(DayOf(entry));
    if (day == m_byDay.end()) {
        return false;
    }
    const Workout candidate = WorkoutOf(entry);
    for (const Workout& known : day->second) {
        const bool closeDistance =
            std::abs(candidate.km - known.km) <= kDistanceTolerance * known.km;
        // Casting the candidate to int64 keeps the difference of two unsigned durations from
        // wrapping around when the candidate is shorter.
        const bool closeDuration = std::abs(static_cast<std::int64_t>(candidate.seconds) -
                                            known.seconds) <= kSecondsTolerance;
        if (closeDistance && closeDuration) {
            return true;
        }
    }
    return false;
}

DuplicateIndex::Workout DuplicateIndex::WorkoutOf(const LogEntry& entry) {
    // The distance is converted from hundredths; in miles it is also scaled to km, so 621
    // hundredths of a mile gives 6.21 × 1.609344 ≈ 9.994 km.
    const double units = entry.GetDistanceHundredths() / 100.0;
    return {entry.IsDistanceInKm() ? units : units * kKmPerMile, entry.GetDurationSeconds()};
}

long DuplicateIndex::DayOf(const LogEntry& entry) {
    return DaysFromCivil({entry.GetYear(), entry.GetMonth(), entry.GetDay()});
}

} // namespace fellstride::import
