#pragma once

// The four filters of the Log Screen and the Summary Screen; -1 means "all".

namespace fellstride {

class RawRecord;
class LogEntry;
class SettingsStore;

struct Filters {
    int category = -1;
    int activity = -1;
    int equipment = -1;
    int event = -1;

    bool ShowsAll() const {
        return category == -1 && activity == -1 && equipment == -1 && event == -1;
    }
};

// The four filter settings ("CategoryFilter", "ActivityFilter", "EquipmentFilter",
// "EventFilter").
Filters LoadFilters(const SettingsStore& settings);

// Category, activity, equipment slot and event slot, in that order. Records
// marked deleted never get here: they are no live entries (LiveEntries).
bool PassesFilters(const Filters& filters, const RawRecord& record, const LogEntry& entry);

} // namespace fellstride
