#include "model/EntryUse.h"

#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "store/DataFileStore.h"
#include "store/RawRecord.h"

namespace fellstride {

EntryUse CountEntryUse(const DataFileStore& store) {
    EntryUse use;
    const auto count = static_cast<std::uint32_t>(store.Records().RecordCount());
    for (int position = 0; position < static_cast<int>(count); ++position) {
        const RawRecord* record = store.Records().RecordAtPosition(position);
        if (record == nullptr) {
            continue;
        }
        ++use.categories[record->GetCategory()];
        LogEntry entry;
        std::string_view notes;
        if (!entry.DecodeRecordView(record->GetDataPtr(), record->GetDataSize(), notes)) {
            continue;
        }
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
