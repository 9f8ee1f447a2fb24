#pragma once

// One pass over the entries that the progress views count: the live entries
// (LiveEntries) that pass the filters and, when one is chosen, are of the
// chosen activity, in store order. The pass reads only the head every record layout
// begins with (EntryHead), and decodes a whole entry only when a filter or
// the chosen activity asks; a view that needs more decodes the entries it
// keeps. With a date range, records dated outside it are passed over.

#include "model/Filters.h"
#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/LocalDate.h"

#include <optional>

namespace fellstride {

struct EntryChoice {
    Filters filters;
    int activity = -1; // -1: every activity

    bool ChoosesAll() const { return filters.ShowsAll() && activity == -1; }
};

struct ScannedEntry {
    int recordIndex = -1; // position in the store; the Entry number is one more
    EntryHead head;
    const RawRecord* record = nullptr;

    LocalDate Date() const { return {head.year, head.month, head.day}; }
    // The whole entry, into an entry that keeps its display snapshot and block.
    void Decode(LogEntry& entry) const { (void)LiveEntry{record, recordIndex}.Decode(entry); }
};

// Whether a scanned entry passes the choice; entry is scratch for its decoding.
inline bool IsChosen(const EntryChoice& choice, const ScannedEntry& scanned, LogEntry& entry) {
    if (choice.ChoosesAll()) {
        return true;
    }
    scanned.Decode(entry);
    return PassesFilters(choice.filters, *scanned.record, entry) &&
           (choice.activity == -1 || entry.GetActivity() == choice.activity);
}

// Calls visit(const ScannedEntry&) for each chosen entry.
template <typename Visit>
void ScanEntries(const LogDocument& log, const EntryChoice& choice,
                 const std::optional<DateRange>& range, Visit&& visit) {
    LogEntry entry(nullptr, &log.AppInfo());
    ScannedEntry scanned;
    for (const LiveEntry& live : LiveEntries(log)) {
        if (!LogEntry::PeekHead(live.record->GetDataPtr(), live.record->GetDataSize(),
                                scanned.head) ||
            (range && !range->Contains(scanned.Date()))) {
            continue;
        }
        scanned.recordIndex = live.position;
        scanned.record = live.record;
        if (IsChosen(choice, scanned, entry)) {
            visit(static_cast<const ScannedEntry&>(scanned));
        }
    }
}

} // namespace fellstride
