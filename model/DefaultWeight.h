#pragma once

// The default body weight of the settings, as new entries and calorie counts
// take it. A stored number an entry could not hold as a weight (negative, too
// small to be recorded, too large for its unit) means "no default weight"
// rather than being cut to 16 bits, where -5 would read as 32,763 kg.

namespace fellstride {

class SettingsStore;

struct DefaultWeight {
    // 0 when there is none, else kMinWeight up to MaxDefaultWeight(inKg).
    int value = 0;
    bool inKg = false;
};

// The largest weight an entry holds in the unit.
int MaxDefaultWeight(bool inKg);

// True for 0 (none) and for any weight an entry holds in the unit.
bool IsDefaultWeightInRange(long value, bool inKg);

// Settings "DefaultWeight" and "DefaultWeightInKg" as they take effect.
DefaultWeight ReadDefaultWeight(const SettingsStore& settings);

} // namespace fellstride
