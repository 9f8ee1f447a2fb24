/*
 * Computes an entry's calories from its activity's rule in the program block. It uses a speed
 * formula when the rule's kind is not 0 and the entry has both time and distance, else a fixed
 * rate per minute or per km. Weight comes from the entry or the default, distance is turned into
 * km, and the result is rounded half up.
 */
#include "Calories.h"

#include "AppInfoBlock.h"
#include "DisplayPrefs.h"
#include "DistanceUnits.h"
#include "LogEntry.h"

namespace fellstride {
namespace {

constexpr float kHoursPerSecond = 0.000277778f;
constexpr float kMinutesPerSecond = 0.0166667f;
constexpr float kWeightFactorKg = 0.001f;
constexpr float kWeightFactorLbs = 0.000454545f;

float SpeedCoefficient(int kind) {
    switch (kind) {
    case 1:
        return 0.285554f;
    case 2:
        return 0.108844f;
    case 3:
        return 0.221684f;
    default:
        return 0.0f;
    }
}

struct BodyWeight {
    float value;
    bool inKg;
};

BodyWeight WeightFor(const LogEntry& entry, const DisplayPrefs& prefs) {
    if (entry.GetWeight() != 0) {
        return {static_cast<float>(entry.GetWeight()), entry.IsWeightInKg()};
    }
    // The default weight keeps its number in the low 15 bits beside its kg flag.
    return {static_cast<float>(prefs.defaultWeight & 0x7FFF),
            (prefs.defaultWeight & DisplayPrefs::kDefaultWeightInKg) != 0};
}

} // namespace

int GetCalories(const LogEntry& entry) {
    const DisplayPrefs* prefs = entry.Prefs();
    const AppInfoBlock* appInfo = entry.AppInfo();
    if (prefs == nullptr || appInfo == nullptr) {
        return -1;
    }
    const std::uint32_t seconds = entry.GetDurationSeconds();
    const float secondsF = static_cast<float>(seconds);
    const BodyWeight weight = WeightFor(entry, *prefs);
    const float k = weight.inKg ? kWeightFactorKg : kWeightFactorLbs;
    const CalorieRule rule = appInfo->ActivityCalorieRule(entry.GetActivity());
    float km = static_cast<float>(entry.GetDistanceHundredths()) * kHundredthsFactor;
    if (!entry.IsDistanceInKm()) {
        km = km * kMilesToKm;
    }

    float result = 0.0f;
    // A speed rule on an entry without time or distance falls back to its rate bits.
    if (rule.Kind() != 0 && seconds > 0 && entry.GetDistanceHundredths() > 0) {
        const float c = weight.value * SpeedCoefficient(rule.Kind());
        const float x = (c * k) * secondsF;
        const float h = secondsF * kHoursPerSecond;
        result = (km / h) * x;
    } else {
        const float perUnit = (static_cast<float>(rule.Rate()) * weight.value) * k;
        // For example, rate 88 per minute, 150 lbs and 30 minutes: 88 × 150 × 0.000454545 ≈ 6.0
        // per minute, and times 30 that gives 180.
        result = rule.PerMinute() ? (secondsF * kMinutesPerSecond) * perUnit : perUnit * km;
    }
    return static_cast<int>(static_cast<float>(static_cast<double>(result) + 0.5));
}

} // namespace fellstride
