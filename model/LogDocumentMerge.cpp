// Noticing and merging a version of the data file that another program wrote.

#include "model/LogDocument.h"

#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"
#include "store/RawRecord.h"
#include "store/ResultCodes.h"

namespace fellstride {

void LogDocument::RememberDiskState(RecordSnapshot records) {
    m_diskRecords = std::move(records);
    m_diskStamp = StampOf(ToUtf8(FilePath()));
}

bool LogDocument::ChangedOnDisk() const {
    return m_store && StampOf(ToUtf8(FilePath())) != m_diskStamp;
}

LogDocument::DiskMerge LogDocument::MergeChangesOnDisk() {
    DiskMerge merge;
    LogDocument other;
    if (!m_store || !other.Load(FilePath()).Ok() || !other.HasProgramBlock()) {
        return merge;
    }
    const RecordMergeResult result =
        MergeRecords(m_diskRecords.Records(), RecordSnapshot(*m_store).Records(),
                     RecordSnapshot(*other.m_store).Records());
    if (result.takenFromTheirs > 0 && !ReplaceRecords(result.records).Ok()) {
        return merge;
    }
    merge.otherRead = true;
    merge.takenFromTheirs = result.takenFromTheirs;
    merge.conflicts = result.conflicts;
    // The other version is now the common ground: what it holds is merged.
    m_diskRecords = std::move(other.m_diskRecords);
    m_diskStamp = other.m_diskStamp;
    return merge;
}

LogResult LogDocument::ReloadFromDisk() {
    LogDocument other;
    if (!m_store || !other.Load(FilePath()).Ok() || !other.IsUsable()) {
        return LogResult::Failure(other.LoadResult(), u"The data file could not be read again");
    }
    std::swap(m_store, other.m_store);
    m_appInfo = other.m_appInfo;
    m_hasProgramBlock = other.m_hasProgramBlock;
    m_loadResult = other.m_loadResult;
    m_diskRecords = std::move(other.m_diskRecords);
    m_diskStamp = other.m_diskStamp;
    return LogResult::Success();
}

std::uint32_t LogDocument::RecordIdAt(int position) const {
    const RawRecord* record = m_store ? m_store->Records().RecordAtPosition(position) : nullptr;
    return record != nullptr ? record->GetId() : 0;
}

int LogDocument::PositionOfRecordId(std::uint32_t id) const {
    for (int position = 0; position < RecordCount(); ++position) {
        if (RecordIdAt(position) == id) {
            return position;
        }
    }
    return -1;
}

LogResult LogDocument::ReplaceRecords(const RecordSet& records) {
    constexpr std::u16string_view kFailed = u"The merged entries could not be stored";
    for (int position = RecordCount() - 1; position >= 0; --position) {
        RawRecord record;
        int result = m_store->Records().ReadRecordByPosition(position, record);
        if (result == kOk) {
            result = m_store->DeleteRecord(record);
        }
        if (result != kOk) {
            return LogResult::Failure(result, kFailed);
        }
    }
    for (const RecordVersion& version : records) {
        RawRecord record;
        int result =
            record.SetData(static_cast<std::uint32_t>(version.data.size()), version.data.data());
        record.SetId(version.id);
        record.SetCategory(version.category);
        record.SetPrivate(version.isPrivate);
        if (result == kOk) {
            result = m_store->AddRecord(record);
        }
        if (result != kOk) {
            return LogResult::Failure(result, kFailed);
        }
    }
    return LogResult::Success();
}

} // namespace fellstride
