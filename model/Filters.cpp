/*
 * Reads the four filters from the settings, leaving the period unset, and tests one entry against
 * them in order; the first filter that fails decides.
 */
#include "model/Filters.h"

#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "store/RawRecord.h"

namespace fellstride {

Filters LoadFilters(const SettingsStore& settings) {
    return {settings.Read(setting::CategoryFilter), settings.Read(setting::ActivityFilter),
            settings.Read(setting::EquipmentFilter), settings.Read(setting::EventFilter)};
}

bool PassesFilters(const Filters& filters, const RawRecord& record, const LogEntry& entry) {
    // Category comes from the record and the rest from the decoded entry; equipment and event
    // compare slot indexes, not ids.
    if (filters.category != -1 && record.GetCategory() != filters.category) {
        return false;
    }
    if (filters.activity != -1 && entry.GetActivity() != filters.activity) {
        return false;
    }
    if (filters.equipment != -1 && entry.FindEquipmentIndex() != filters.equipment) {
        return false;
    }
    if (filters.event != -1 && entry.FindEventIndex() != filters.event) {
        return false;
    }
    // An unset period lets every date through; a set one includes both of its ends.
    return !filters.period ||
           filters.period->Contains({entry.GetYear(), entry.GetMonth(), entry.GetDay()});
}

} // namespace fellstride
