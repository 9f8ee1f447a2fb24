#pragma once

// The four filters of the Log Screen and the Summary Screen; -1 means "all".
// A period (from a record's week, month or year) narrows them to its dates
// until every filter is set back to all; it is not kept in the settings.

#include "platform/core/LocalDate.h"

#include <optional>

namespace fellstride {

struct DateRange {
    LocalDate first;
    LocalDate last;

    bool Contains(const LocalDate& date) const { return first <= date && date <= last; }
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

class RawRecord;
class LogEntry;
class SettingsStore;

struct Filters {
    int category = -1;
    int activity = -1;
    int equipment = -1;
    int event = -1;
    std::optional<DateRange> period = std::nullopt;

    bool ShowsAll() const {
        return category == -1 && activity == -1 && equipment == -1 && event == -1 && !period;
    }
};

// The four filter settings ("CategoryFilter", "ActivityFilter", "EquipmentFilter",
// "EventFilter").
Filters LoadFilters(const SettingsStore& settings);

// Category, activity, equipment slot, event slot and period, in that order. Records
// marked deleted never get here: they are no live entries (LiveEntries).
bool PassesFilters(const Filters& filters, const RawRecord& record, const LogEntry& entry);

} // namespace fellstride
