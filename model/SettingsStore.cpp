/*
 * Gathers the display settings into one DisplayPrefs: the distance formats become flag bits, the
 * default weight keeps its number with a kg bit added, and the date format is copied.
 */
#include "model/SettingsStore.h"

#include "model/DefaultWeight.h"

namespace fellstride {

DisplayPrefs LoadDisplayPrefs(const SettingsStore& settings) {
    DisplayPrefs prefs;
    const int logUnits = settings.Read(setting::LogDistFmt);
    // Only 1 and 2 set a bit; 0 leaves log distances as entered.
    if (logUnits == 1) {
        prefs.flags |= DisplayPrefs::kLogAlwaysMiles;
    } else if (logUnits == 2) {
        prefs.flags |= DisplayPrefs::kLogAlwaysKm;
    }
    if (settings.Read(setting::StatDistFmt) == 1) {
        prefs.flags |= DisplayPrefs::kSummaryInKm;
    }
    const DefaultWeight weight = ReadDefaultWeight(settings);
    prefs.defaultWeight = static_cast<std::uint16_t>(weight.value);
    if (weight.inKg) {
        prefs.defaultWeight |= DisplayPrefs::kDefaultWeightInKg;
    }
    prefs.dateFormat = settings.Read(setting::DateFmt);
    return prefs;
}

} // namespace fellstride
