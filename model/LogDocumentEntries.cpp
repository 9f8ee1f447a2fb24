// The entries of the open log: read, add, replace and delete.

#include "model/LogDocument.h"

#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

namespace fellstride {

LogResult LogDocument::ReadEntry(int recordIndex, EntryDraft& draft) const {
    // The position is in store order. A missing store and a position out of range both end as
    // kErrNoSuchRecord.
    const RawRecord* record = m_store ? m_store->Records().RecordAtPosition(recordIndex) : nullptr;
    if (record == nullptr) {
        return LogResult::Failure(kErrNoSuchRecord,
                                  FS_TR("LogDocument", "The entry could not be read"));
    }
    std::u16string notes;
    // The notes are decoded into a local string, so draft.notes stays as it was when decoding
    // fails.
    if (!draft.entry.DecodeRecordBytes(record->GetDataPtr(), record->GetDataSize(), &notes)) {
        return LogResult::Failure(kErrRecordHeaderRead,
                                  FS_TR("LogDocument", "The entry could not be read"));
    }
    draft.notes = std::move(notes);
    draft.category = record->GetCategory();
    return LogResult::Success();
}

// The record keeps the modified mark that the entry sheet has always given it.
LogResult LogDocument::AddEntry(EntryDraft& draft, int& recordIndex) {
    const UserText failed = FS_TR("LogDocument", "The entry could not be added");
    if (!m_store) {
        return LogResult::Failure(kErrNoFilePath, failed);
    }
    // The limit is checked before any bytes are built, so a full log costs nothing.
    if (IsFull()) {
        return LogResult::Failure(kErrLogFull, failed);
    }
    const std::vector<std::uint8_t> bytes = draft.entry.BuildRecordBytes(draft.notes);
    RawRecord record;
    int result = record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    // The new id is one past the highest id, not the lowest free one; for example, with ids 3 and
    // 9 the new record gets id 10.
    record.SetId(m_store->Records().GetMaxRecordId() + 1);
    record.SetCategory(draft.category);
    record.SetModified(true);
    if (result == kOk) {
        result = m_store->AddRecord(record);
    }
    if (result != kOk) {
        return LogResult::Failure(result, failed);
    }
    // GetLastAdded is compared here as the slot the store placed the record in, which can pass the
    // limit even when the count did not.
    if (m_store->Records().GetLastAdded() >= kMaxEntries) {
        // A record past the log's limit must not stay behind to be saved later.
        result = m_store->DeleteRecord(record);
        return LogResult::Failure(result == kOk ? kErrLogFull : result, failed);
    }
    // The slot is not the position, so the position is found by scanning for the new id; it stays
    // -1 if the id is not found.
    recordIndex = -1;
    for (int position = 0; position < RecordCount(); ++position) {
        if (m_store->Records().RecordAtPosition(position)->GetId() == record.GetId()) {
            recordIndex = position;
            break;
        }
    }
    return LogResult::Success();
}

LogResult LogDocument::ReplaceEntry(int recordIndex, EntryDraft& draft) {
    const UserText failed = FS_TR("LogDocument", "The entry could not be stored");
    RawRecord record;
    // The record is read as a copy by position. Its id and private mark carry over, and only its
    // data, category and modified mark change.
    int result =
        m_store ? m_store->Records().ReadRecordByPosition(recordIndex, record) : kErrNoFilePath;
    if (result != kOk) {
        return LogResult::Failure(result, failed);
    }
    const std::vector<std::uint8_t> bytes = draft.entry.BuildRecordBytes(draft.notes);
    result = record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.SetCategory(draft.category);
    record.SetModified(true);
    if (result == kOk) {
        result = m_store->ModifyRecord(record);
    }
    return result == kOk ? LogResult::Success() : LogResult::Failure(result, failed);
}

LogResult LogDocument::DeleteEntry(int recordIndex) {
    const UserText failed = FS_TR("LogDocument", "The entry could not be deleted");
    RawRecord record;
    // A missing store gives kErrNoFilePath; a bad position fails in ReadRecordByPosition before
    // anything is deleted.
    int result =
        m_store ? m_store->Records().ReadRecordByPosition(recordIndex, record) : kErrNoFilePath;
    if (result == kOk) {
        result = m_store->DeleteRecord(record);
    }
    return result == kOk ? LogResult::Success() : LogResult::Failure(result, failed);
}

} // namespace fellstride
