#pragma once

// How many entries use each activity, equipment item, event and category, so
// that removing an item from its list can say what it touches.

#include <cstdint>
#include <map>

namespace fellstride {

class DataFileStore;
class LogDocument;

struct EntryUse {
    std::map<int, int> activities;          // by activity number
    std::map<std::uint16_t, int> equipment; // by equipment id
    std::map<std::uint16_t, int> events;    // by event id
    std::map<int, int> categories;          // by category position
};

// Counts over the store's live entries.
EntryUse CountEntryUse(const DataFileStore& store);
// The same over the open log's records.
EntryUse CountEntryUse(const LogDocument& log);

} // namespace fellstride
