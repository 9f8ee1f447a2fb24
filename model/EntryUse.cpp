/*
 * Tallies how many live entries use each category, activity, equipment id and event id, decoding
 * every entry into one reused LogEntry; a value no entry uses has no key.
 */
#include "model/EntryUse.h"

#include "model/LiveEntries.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"

namespace fellstride {

EntryUse CountEntryUse(const DataFileStore& store) {
    EntryUse use;
    LogEntry entry;
    for (const LiveEntry& live : LiveEntries(store)) {
        live.Decode(entry);
        ++use.categories[live.record->GetCategory()];
        ++use.activities[entry.GetActivity()];
        ++use.equipment[entry.GetEquipmentId()];
        ++use.events[entry.GetEventId()];
    }
    return use;
}

EntryUse CountEntryUse(const LogDocument& log) {
    return CountEntryUse(log.Store());
}

} // namespace fellstride
