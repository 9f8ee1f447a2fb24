#pragma once

// One period of the Summary Screen with its sums and averages. Sums are single
// precision and are added in store order, so that the texts come out the same
// on every run.

#include "platform/core/LocalDate.h"

#include <cstdint>
#include <string>

namespace fellstride {

struct SummaryRow {
    std::u16string label;
    std::uint32_t entryCount = 0;
    float distanceSum = 0.0f; // in the summary unit
    std::uint32_t distanceCount = 0;
    std::uint32_t durationSum = 0; // seconds
    std::uint32_t durationCount = 0;
    float averageDistance = 0.0f;
    float averageDuration = 0.0f; // seconds
    float averagePace = 0.0f;     // seconds per summary unit
    float caloriesSum = 0.0f;
    float averageWeight = 0.0f; // lbs
    float timedDistanceSum = 0.0f;
    std::uint32_t timedDurationSum = 0;
    std::uint32_t timedCount = 0;
    std::uint32_t weightCount = 0;
    float weightSum = 0.0f; // lbs
    LocalDate start;
    LocalDate end;

    bool Contains(const LocalDate& date) const { return start <= date && date <= end; }
};

} // namespace fellstride
