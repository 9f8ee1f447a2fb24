#pragma once

// One pass over the entries that the progress views count: the live records
// of the log that pass the filters and, when one is chosen, are of the chosen
// activity, in store order. The pass reads only the head every record layout
// begins with (EntryHead), and decodes a whole entry only when a filter or
// the chosen activity asks; a view that needs more decodes the entries it
// keeps. With a date range, records dated outside it are passed over.

#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"
#include "store/DataFileStore.h"

#include <array>
#include <optional>

namespace fellstride {

struct EntryChoice {
    Filters filters;
    int activity = -1; // -1: every activity

    bool ChoosesAll() const { return filters.ShowsAll() && activity == -1; }
};

struct DateRange {
    LocalDate first;
    LocalDate last;

    bool Contains(const LocalDate& date) const { return first <= date && date <= last; }
};

struct ScannedEntry {
    int recordIndex = -1; // position in the store; the Entry number is one more
    EntryHead head;
    const RawRecord* record = nullptr;

    LocalDate Date() const { return {head.year, head.month, head.day}; }
    // The whole entry, into an entry that keeps its display snapshot and block.
    void Decode(LogEntry& entry) const {
        (void)entry.DecodeRecordBytes(record->GetDataPtr(), record->GetDataSize(), nullptr);
    }
};

// How many records ahead the pass asks for a record's bytes: the records of a
// large log lie megabytes apart in all, beyond the caches.
inline constexpr int kScanPrefetchDistance = 16;

// Whether a scanned entry passes the choice; entry is scratch for its decoding.
inline bool IsChosen(const EntryChoice& choice, const ScannedEntry& scanned, LogEntry& entry) {
    if (choice.ChoosesAll()) {
        return !scanned.record->IsDeleted();
    }
    scanned.Decode(entry);
    return PassesFilters(choice.filters, *scanned.record, entry) &&
           (choice.activity == -1 || entry.GetActivity() == choice.activity);
}

// Calls visit(const ScannedEntry&) for each chosen entry.
template <typename Visit>
void ScanEntries(const LogDocument& log, const EntryChoice& choice,
                 const std::optional<DateRange>& range, Visit&& visit) {
    if (!log.IsLoaded()) {
        return;
    }
    const DataFileStore& store = log.Store();
    const int count = log.RecordCount();
    LogEntry entry(nullptr, &log.AppInfo());
    ScannedEntry scanned;
    // The records ahead, asked for once each and fetched in two steps: a
    // record's own fields, then (half way) its bytes, so that both are in the
    // cache when its turn comes.
    constexpr int kAhead = 2 * kScanPrefetchDistance;
    std::array<const RawRecord*, kAhead> ahead{};
    for (int k = 0; k < kAhead; ++k) {
        ahead[static_cast<std::size_t>(k)] = store.RecordAtPosition(k);
    }
    for (int k = 0; k < count; ++k) {
        const RawRecord*& slot = ahead[static_cast<std::size_t>(k % kAhead)];
        const RawRecord* record = slot;
        slot = store.RecordAtPosition(k + kAhead);
        __builtin_prefetch(slot);
        if (const RawRecord* half =
                ahead[static_cast<std::size_t>((k + kScanPrefetchDistance) % kAhead)]) {
            __builtin_prefetch(half->GetDataPtr());
        }
        if (record == nullptr ||
            !LogEntry::PeekHead(record->GetDataPtr(), record->GetDataSize(), scanned.head) ||
            (range && !range->Contains(scanned.Date()))) {
            continue;
        }
        scanned.recordIndex = k;
        scanned.record = record;
        if (IsChosen(choice, scanned, entry)) {
            visit(static_cast<const ScannedEntry&>(scanned));
        }
    }
}

} // namespace fellstride
