#pragma once

// One entry ready to be added to the log, with the names of the lists it
// refers to that the log does not have yet (CSV rows only). The caller adds
// those names to the log's lists, within their limits, and then sets the
// entry's activity, equipment and event from them.

#include "model/LogEntry.h"

#include <cstdint>
#include <string>

namespace fellstride::import {

struct ImportedEntry {
    LogEntry entry;
    std::u16string notes;
    // The category's name as the file gives it; empty: the default category.
    std::u16string category;
    // Names the log's lists lack; empty when the entry needs none. When one is
    // set, the matching field of the entry is still "none" (activity "Run").
    std::u16string missingActivity;
    std::u16string missingEquipment;
    std::u16string missingEvent;
    // The CSV line the entry came from; 0 for activity files.
    int line = 0;
    // Activity files only: the activity's place among the file's activities
    // and its start (seconds since 1970 UTC), which tell it apart from the
    // other workouts of the day.
    int activityIndex = -1;
    std::int64_t startUtcSeconds = 0;
};

} // namespace fellstride::import
