#pragma once

// One pass over the entries that the progress views count: the live records
// of the log that pass the filters and, when one is chosen, are of the chosen
// activity, each decoded once, in store order. With a date range, records
// dated outside it are passed over on their date alone, so that a pass over
// recent weeks of a long log decodes only those weeks.

#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"
#include "store/DataFileStore.h"

#include <optional>

namespace fellstride {

struct EntryChoice {
    Filters filters;
    int activity = -1; // -1: every activity
};

struct DateRange {
    LocalDate first;
    LocalDate last;

    bool Contains(const LocalDate& date) const { return first <= date && date <= last; }
};

// How many records ahead the pass asks for a record's bytes: the records of a
// large log lie megabytes apart in all, beyond the caches.
inline constexpr int kScanPrefetchDistance = 16;

// Calls visit(recordIndex, entry) for each chosen entry; entry keeps the
// display snapshot and program block it was given.
template <typename Visit>
void ScanEntries(const LogDocument& log, const EntryChoice& choice,
                 const std::optional<DateRange>& range, LogEntry& entry, Visit&& visit) {
    if (!log.IsLoaded()) {
        return;
    }
    const DataFileStore& store = log.Store();
    const int count = log.RecordCount();
    for (int k = 0; k < count; ++k) {
        const RawRecord* record = store.RecordAtPosition(k);
        if (const RawRecord* ahead = store.RecordAtPosition(k + kScanPrefetchDistance)) {
            __builtin_prefetch(ahead->GetDataPtr());
        }
        if (record == nullptr) {
            continue;
        }
        if (range) {
            LocalDate date;
            if (!LogEntry::PeekDate(record->GetDataPtr(), record->GetDataSize(), date.year,
                                    date.month, date.day) ||
                !range->Contains(date)) {
                continue;
            }
        }
        if (entry.DecodeRecordBytes(record->GetDataPtr(), record->GetDataSize(), nullptr) &&
            PassesFilters(choice.filters, *record, entry) &&
            (choice.activity == -1 || entry.GetActivity() == choice.activity)) {
            visit(k, static_cast<const LogEntry&>(entry));
        }
    }
}

} // namespace fellstride
