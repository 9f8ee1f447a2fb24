// Decoding an entry straight from the store's record, without a copy.

#include "LogEntry.h"

#include "store/DataFileStore.h"
#include "store/RawRecord.h"

namespace fellstride {

bool LogEntry::ReadFromRecord(const DataFileStore& store, int recordIndex, std::u16string* notes) {
    const RawRecord* record = store.Records().RecordAtPosition(recordIndex);
    if (record == nullptr) {
        return false;
    }
    return DecodeRecordBytes(record->GetDataPtr(), record->GetDataSize(), notes);
}

} // namespace fellstride
