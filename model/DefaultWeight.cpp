/*
 * Reads the default weight settings and keeps the stored number only when it lies in the range an
 * entry can hold for the unit, otherwise leaving 0.
 */
#include "model/DefaultWeight.h"

#include "model/LogEntry.h"
#include "model/SettingsStore.h"

namespace fellstride {

int MaxDefaultWeight(bool inKg) {
    return inKg ? kMaxWeightKg : kMaxWeightLbs;
}

bool IsDefaultWeightInRange(long value, bool inKg) {
    return value == 0 || (value >= kMinWeight && value <= MaxDefaultWeight(inKg));
}

DefaultWeight ReadDefaultWeight(const SettingsStore& settings) {
    DefaultWeight weight;
    // Only a stored 1 selects kg; any other value, such as 2, means pounds.
    weight.inKg = settings.Read(setting::DefaultWeightInKg) == 1;
    const int value = settings.Read(setting::DefaultWeight);
    if (IsDefaultWeightInRange(value, weight.inKg)) {
        weight.value = static_cast<int>(value);
    }
    return weight;
}

} // namespace fellstride
