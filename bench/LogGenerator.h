#pragma once

// A deterministic, realistic training log: dates over ten years, both units, all
// activities, equipment and events, categories, weights and heart rates on most
// entries, notes from 0 to 250 bytes averaging about 100.

#include "bench/GeneratedEntry.h"

#include <string>
#include <vector>

namespace fellstride::bench {

inline constexpr int kEquipmentItems = 20;
inline constexpr int kEventItems = 12;
inline constexpr int kCategories = 6;

std::vector<GeneratedEntry> GenerateEntries(int count, unsigned seed = 20261216);

// Writes the entries as a new data file through the store's save sequence;
// returns the store's result (0 on success).
int WriteLogFile(const std::string& path, const std::vector<GeneratedEntry>& entries);

} // namespace fellstride::bench
