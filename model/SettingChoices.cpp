/*
 * Maps each stored setting number to the choice it takes effect as. Numbers outside the choices
 * fall to 0, except that the week start wraps modulo 7 and any nonzero temperature unit means 1.
 */
#include "model/SettingChoices.h"

namespace fellstride {

namespace {

constexpr long kDaysPerWeek = 7;
constexpr long kDateFormats = 3;

} // namespace

int DateFormatInEffect(long value) {
    return value >= 0 && value < kDateFormats ? static_cast<int>(value) : 0;
}

int WeekStartInEffect(long value) {
    // C++ % keeps the dividend's sign, so -1 % 7 is -1. Adding 7 and taking % again gives 6, and a
    // stored 9 gives 2.
    return static_cast<int>((value % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
}

int LogDistanceDisplayInEffect(long value) {
    return value == 1 || value == 2 ? static_cast<int>(value) : 0;
}

int StatisticsUnitInEffect(long value) {
    return value == 1 ? 1 : 0;
}

int DatePresetInEffect(long value) {
    return value == 1 ? 1 : 0;
}

int ExactTempUnitsInEffect(long value) {
    return value != 0 ? 1 : 0;
}

} // namespace fellstride
