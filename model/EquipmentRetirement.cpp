#include "model/EquipmentRetirement.h"

#include "model/NumberText.h"
#include "model/SettingsStore.h"

#include <charconv>
#include <cmath>

namespace fellstride {

namespace {

std::u16string RetirementKey(std::uint16_t equipmentId) {
    return u"RetireKm_" + IntText(equipmentId);
}

// Three decimals keep a distance typed in miles exact to the metre.
std::u16string KmText(float km) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(km),
                                      std::chars_format::fixed, 3);
    return error == std::errc() ? std::u16string(buffer, end) : std::u16string();
}

float DistanceAt(const EquipmentDistances& totals, std::uint16_t id) {
    const auto found = totals.find(id);
    return found == totals.end() ? 0.0f : found->second;
}

} // namespace

float ReadRetirementKm(const SettingsStore& settings, std::uint16_t equipmentId) {
    const auto text = settings.Profile().Read(kEquipmentSection, RetirementKey(equipmentId));
    if (!text) {
        return 0.0f;
    }
    const std::optional<double> km = ReadWholeDecimalNumber(*text);
    if (!km || !std::isfinite(*km) || *km <= 0.0 || *km > 1e9) {
        return 0.0f;
    }
    return static_cast<float>(*km);
}

void WriteRetirementKm(SettingsStore& settings, std::uint16_t equipmentId, float km) {
    const bool none = !(km > 0.0f) || !std::isfinite(km);
    settings.Profile().Write(kEquipmentSection, RetirementKey(equipmentId),
                             none ? std::u16string(u"0") : KmText(km));
}

float KmToSummaryUnit(float km, bool inKm) {
    return inKm ? km : km * 0.62137f;
}

float SummaryUnitToKm(float distance, bool inKm) {
    return inKm ? distance : distance * 1.609344f;
}

bool CrossesRetirement(float totalBefore, float totalAfter, float retirement) {
    return retirement > 0.0f && totalBefore < retirement && totalAfter >= retirement;
}

std::vector<std::uint16_t> CrossedRetirements(const EquipmentDistances& before,
                                              const EquipmentDistances& after,
                                              const SettingsStore& settings) {
    std::vector<std::uint16_t> crossed;
    for (const auto& [id, total] : after) {
        if (CrossesRetirement(DistanceAt(before, id), total, ReadRetirementKm(settings, id))) {
            crossed.push_back(id);
        }
    }
    return crossed;
}

} // namespace fellstride
