#pragma once

// The snapshot of display settings that formatting and new entries read instead
// of the profile. Rebuilt by LoadDisplayPrefs whenever those settings may have
// changed (view creation, after an entry is saved, after Preferences).

#include <cstdint>

namespace fellstride {

struct DisplayPrefs {
    static constexpr std::uint8_t kSummaryInKm = 0x01;
    static constexpr std::uint8_t kLogAlwaysMiles = 0x02;
    static constexpr std::uint8_t kLogAlwaysKm = 0x04;
    static constexpr std::uint16_t kDefaultWeightInKg = 0x8000;

    std::uint8_t flags = 0;
    // The default weight in effect (ReadDefaultWeight, 0 for none); bit 15 set
    // when it is in kg.
    std::uint16_t defaultWeight = 0;
    // Setting "DateFmt" as it takes effect (0-2), taken with the snapshot so that a refill of a
    // large log does not read the profile once per row.
    int dateFormat = 0;

    bool SummaryInKm() const { return (flags & kSummaryInKm) != 0; }
    bool LogAlwaysMiles() const { return (flags & kLogAlwaysMiles) != 0; }
    bool LogAlwaysKm() const { return (flags & kLogAlwaysKm) != 0; }
};

} // namespace fellstride
