// Noticing and merging a version of the data file that another program wrote.

#include "model/LogDocument.h"

#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"
#include "store/RawRecord.h"
#include "store/ResultCodes.h"

namespace fellstride {

void LogDocument::RememberDiskState(RecordSnapshot records, const FileStamp& stamp) {
    m_diskRecords = std::move(records);
    m_diskStamp = stamp;
    m_replacedAfterSave = false;
}

bool LogDocument::ChangedOnDisk() const {
    if (!m_store) {
        return false;
    }
    const std::optional<FileStamp> now = LookAtStamp(ToUtf8(FilePath()));
    return now && *now != m_diskStamp;
}

LogDocument::DiskMerge LogDocument::MergeChangesOnDisk() {
    return MergeVersion(FilePath(), true);
}

LogDocument::DiskMerge LogDocument::MergeDisplacedVersion(const std::string& path) {
    return MergeVersion(FromPathBytes(path), false);
}

// onDisk: the version is the one in the file's place, whose stamp the next
// save expects to replace. A version set aside is merged, but the file's
// place holds what this log last wrote.
LogDocument::DiskMerge LogDocument::MergeVersion(std::u16string_view path, bool onDisk) {
    DiskMerge merge;
    LogDocument other;
    if (!m_store) {
        return merge;
    }
    if (!other.Load(path).Ok() || !other.HasProgramBlock()) {
        if (onDisk && other.m_diskStamp.exists) {
            // Kept aside by the caller before the save replaces exactly this version.
            m_diskStamp = other.m_diskStamp;
        } else if (onDisk && other.LastFileError().kind == FileKind::Missing) {
            merge.gone = true; // removed elsewhere: the save writes it again
            m_diskStamp = {};
        }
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
    if (onDisk) {
        m_diskStamp = other.m_diskStamp;
    }
    m_replacedAfterSave = false;
    return merge;
}

LogResult LogDocument::ReloadFromDisk() {
    LogDocument other;
    if (!m_store || !other.Load(FilePath()).Ok() || !other.IsUsable()) {
        return LogResult::Failure(other.LoadResult(),
                                  FS_TR("LogDocument", "The data file could not be read again"));
    }
    std::swap(m_store, other.m_store);
    m_appInfo = other.m_appInfo;
    m_hasProgramBlock = other.m_hasProgramBlock;
    m_loadResult = other.m_loadResult;
    m_diskRecords = std::move(other.m_diskRecords);
    m_diskStamp = other.m_diskStamp;
    m_readLinks = other.m_readLinks;
    m_replacedAfterSave = false;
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
    const UserText failed = FS_TR("LogDocument", "The merged entries could not be stored");
    for (int position = RecordCount() - 1; position >= 0; --position) {
        RawRecord record;
        int result = m_store->Records().ReadRecordByPosition(position, record);
        if (result == kOk) {
            result = m_store->DeleteRecord(record);
        }
        if (result != kOk) {
            return LogResult::Failure(result, failed);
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
            return LogResult::Failure(result, failed);
        }
    }
    return LogResult::Success();
}

} // namespace fellstride
