#include "model/Filters.h"

#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "store/RawRecord.h"

#include <climits>

namespace fellstride {

namespace {

// A value beyond int matches no item, like any other unknown number.
int FilterSetting(const SettingsStore& settings, SettingId id) {
    const long value = settings.ReadSettingNumber(id);
    return value < INT_MIN || value > INT_MAX ? INT_MIN : static_cast<int>(value);
}

} // namespace

Filters LoadFilters(const SettingsStore& settings) {
    return {FilterSetting(settings, SettingId::CategoryFilter),
            FilterSetting(settings, SettingId::ActivityFilter),
            FilterSetting(settings, SettingId::EquipmentFilter),
            FilterSetting(settings, SettingId::EventFilter)};
}

bool PassesFilters(const Filters& filters, const RawRecord& record, const LogEntry& entry) {
    if (filters.category != -1 && record.GetCategory() != filters.category) {
        return false;
    }
    if (record.IsDeleted()) {
        return false;
    }
    if (filters.activity != -1 && entry.GetActivity() != filters.activity) {
        return false;
    }
    if (filters.equipment != -1 && entry.FindEquipmentIndex() != filters.equipment) {
        return false;
    }
    return filters.event == -1 || entry.FindEventIndex() == filters.event;
}

} // namespace fellstride
