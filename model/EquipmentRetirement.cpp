/*
 * Stores each equipment item's retirement distance in km in the settings and finds the items whose
 * distance total reached it between two sets of totals. It also converts between km and the
 * summary unit.
 */
#include "model/EquipmentRetirement.h"

#include "model/SettingsStore.h"

namespace fellstride {

namespace {

float DistanceAt(const EquipmentDistances& totals, std::uint16_t id) {
    const auto found = totals.find(id);
    return found == totals.end() ? 0.0f : found->second;
}

} // namespace

float ReadRetirementKm(const SettingsStore& settings, std::uint16_t equipmentId) {
    return static_cast<float>(settings.Read(setting::RetirementKm, equipmentId));
}

void WriteRetirementKm(SettingsStore& settings, std::uint16_t equipmentId, float km) {
    settings.Write(setting::RetirementKm, equipmentId, static_cast<double>(km));
}

float KmToSummaryUnit(float km, bool inKm) {
    return inKm ? km : km * 0.62137f;
}

float SummaryUnitToKm(float distance, bool inKm) {
    return inKm ? distance : distance * 1.609344f;
}

bool CrossesRetirement(float totalBefore, float totalAfter, float retirement) {
    // A retirement of 0 or below means none. Only a move from below to at or above counts, so with
    // retirement 500, totals 499 then 501 cross but 500 then 510 do not.
    return retirement > 0.0f && totalBefore < retirement && totalAfter >= retirement;
}

std::vector<std::uint16_t> CrossedRetirements(const EquipmentDistances& before,
                                              const EquipmentDistances& after,
                                              const SettingsStore& settings) {
    std::vector<std::uint16_t> crossed;
    for (const auto& [id, total] : after) {
        // An id missing from before counts as 0, and ids only in before are ignored. Totals are
        // compared against km values, so both maps must hold km.
        if (CrossesRetirement(DistanceAt(before, id), total, ReadRetirementKm(settings, id))) {
            crossed.push_back(id);
        }
    }
    return crossed;
}

} // namespace fellstride
