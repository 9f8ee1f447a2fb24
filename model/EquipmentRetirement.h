#pragma once

// Retirement distances of the equipment items, kept in the settings by each
// item's id (setting::RetirementKm), and the test that a saved entry has
// carried an item past its distance.

#include <cstdint>
#include <map>
#include <vector>

namespace fellstride {

class SettingsStore;

// Kilometres, so that changing the summary unit keeps the distance; 0 when
// none is set or the stored text is no positive number.
float ReadRetirementKm(const SettingsStore& settings, std::uint16_t equipmentId);
// 0 (or less) clears the distance.
void WriteRetirementKm(SettingsStore& settings, std::uint16_t equipmentId, float km);

// Between km and the summary unit, with the summary's own factors.
float KmToSummaryUnit(float km, bool inKm);
float SummaryUnitToKm(float distance, bool inKm);

// True when the item's total goes from below its retirement distance to at or
// past it; never without a distance.
bool CrossesRetirement(float totalBefore, float totalAfter, float retirement);

// Total distance in km by equipment id.
using EquipmentDistances = std::map<std::uint16_t, float>;

// The ids, in ascending order, whose totals cross their retirement distance
// between the two.
std::vector<std::uint16_t> CrossedRetirements(const EquipmentDistances& before,
                                              const EquipmentDistances& after,
                                              const SettingsStore& settings);

} // namespace fellstride
