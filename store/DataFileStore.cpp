#include "DataFileStore.h"

#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <new>

namespace fellstride {
namespace {

std::u16string BuildPath(std::u16string_view fileName, std::u16string_view directory) {
    if (directory.empty()) {
        return std::u16string(fileName);
    }
    std::u16string path(directory);
    if (path.back() != u'/' && path.back() != u'\\') {
        path += u'/';
    }
    path += fileName.empty() ? std::u16string_view(u"GenericDB.DAT") : fileName;
    return path;
}

bool IsCategoryNumber(int category) {
    return category >= 0 && category < CategoryTable::kPositions;
}

} // namespace

DataFileStore::DataFileStore(std::uint32_t capabilityFlags, std::u16string_view dbName,
                             std::u16string_view fileName, std::u16string_view directory,
                             int syncMode)
    : CPDbBaseMgr(capabilityFlags, syncMode), m_dbName(dbName),
      m_filePath(BuildPath(fileName, directory)) {}

DataFileStore::~DataFileStore() {
    (void)CloseDB(); // closing always answers 0
}

int DataFileStore::Open(int mode) {
    (void)CloseDB(); // closing always answers 0
    m_lastFileError = {};
    if (CheckNames() != kOk || m_filePath.empty()) {
        return kErrOpenFailed;
    }
    const std::string path = ToUtf8(m_filePath);
    switch (mode) {
    case kOpenRead:
        if (!m_reader.Open(path)) {
            m_lastFileError = m_reader.LastError();
            return kErrOpenFailed;
        }
        return kOk;
    case kOpenWrite:
        if (!PosixFileReader::IsRegularFile(path)) {
            return kErrOpenFailed;
        }
        [[fallthrough]];
    case kOpenReadWrite:
    case kOpenCreate:
        // Every save writes the file whole, so each writing mode replaces it.
        if (!m_writer.Begin(path)) {
            m_lastFileError = m_writer.LastError();
            return kErrOpenFailed;
        }
        return kOk;
    default:
        return kErrOpenFailed;
    }
}

int DataFileStore::OpenStore() {
    return OpenDB();
}

int DataFileStore::Close() {
    return CloseDB();
}

int DataFileStore::GetRecordCount(std::uint32_t& count) const {
    count = static_cast<std::uint32_t>(RecordCount());
    return kOk;
}

int DataFileStore::AddRec(RawRecord& record) {
    const int result = CPDbBaseMgr::AddRec(record);
    m_dirty = true;
    return result;
}

int DataFileStore::ModifyRecord(RawRecord& record) {
    const int slot = GetIndexById(record.GetId());
    if (slot < 0) {
        return kErrRecordNotFound;
    }
    RawRecord* stored = SlotAt(slot);
    (void)stored->Assign(record); // Assign always answers 0
    // A caller holding a record without its index must not break the rule that
    // a stored record's index is its slot.
    stored->SetIndex(slot);
    m_dirty = true;
    return kOk;
}

int DataFileStore::DeleteRecord(RawRecord& record) {
    const int slot = record.GetId() != 0 ? GetIndexById(record.GetId()) : record.GetIndex();
    if (slot < 0 || slot >= HighWater() || SlotAt(slot) == nullptr) {
        return kErrRecordNotFound;
    }
    RemoveAt(slot);
    m_dirty = true;
    return kOk;
}

int DataFileStore::MoveCategoryRecords(int from, int to) {
    if (!IsCategoryNumber(from) || !IsCategoryNumber(to)) {
        return kErrCategoryOutOfRange;
    }
    for (int slot = 0; slot < HighWater(); ++slot) {
        RawRecord* record = SlotAt(slot);
        if (record != nullptr && record->GetCategory() == from) {
            record->SetCategory(to);
            record->SetModified(true);
        }
    }
    m_dirty = true;
    return kOk;
}

int DataFileStore::PreSync() {
    if (m_preSyncDone) {
        return kOk;
    }
    m_preSyncDone = true;
    const int names = CheckNames();
    if (names != kOk) {
        return names;
    }
    switch (m_SyncType) {
    case kSyncFast:
    case kSyncSlow: {
        const int result = RetrieveDB();
        return result == kErrNoFileHandle ? kErrNewDatabase : result;
    }
    case kSyncPCtoHH:
    case kSyncInstall:
    case kSyncProfileInstall:
        return RetrieveDB();
    default:
        return kOk;
    }
}

int DataFileStore::PostSync(int clearAttributes) {
    m_firstOpen = false;
    if (clearAttributes == 1) {
        ClearAllAttributes();
    }
    int result = kOk;
    switch (m_SyncType) {
    case kSyncFast:
    case kSyncSlow:
    case kSyncHHtoPC:
    case kSyncPCtoHH:
    case kSyncBackup:
        result = StoreDB(clearAttributes);
        break;
    default:
        break;
    }
    return result;
}

int DataFileStore::PreAppInfoSync() {
    if (!IsAppInfoSupported()) {
        return kOk;
    }
    const int result = PreSync();
    return result == kOk ? ExtractCategories() : result;
}

int DataFileStore::PostAppInfoSync() {
    if (IsAppInfoSupported() && AreCategoriesSupported() && m_catMgr && m_catMgr->IsDirty()) {
        return CompactCategories();
    }
    return kOk;
}

int DataFileStore::OpenDB() {
    const int names = CheckNames();
    if (names != kOk) {
        return names;
    }
    switch (m_SyncType) {
    case kSyncFast:
    case kSyncSlow:
        if (m_firstOpen) {
            const int result = Open(kOpenRead);
            return result == kErrOpenFailed ? kErrNewDatabase : result;
        }
        return OpenForWriting();
    case kSyncHHtoPC:
    case kSyncBackup:
        return OpenForWriting();
    case kSyncPCtoHH:
        return m_firstOpen ? Open(kOpenRead) : OpenForWriting();
    case kSyncInstall:
    case kSyncProfileInstall:
        return Open(kOpenRead);
    case kSyncDoNothing:
        return kOk;
    default:
        return kErrBadSyncType;
    }
}

int DataFileStore::CloseDB() {
    m_reader.Close();
    m_writer.Abort();
    return kOk;
}

int DataFileStore::SetDBInfo(std::u16string_view name, std::uint16_t flags, std::uint32_t type,
                             std::uint32_t creator, std::uint16_t version, std::uint32_t reserved2,
                             std::uint32_t reserved3, std::uint32_t reserved1,
                             std::uint32_t reserved4) {
    if (name.size() > kMaxNameLength) {
        return kErrNameTooLong;
    }
    m_dBInfo.reset(new (std::nothrow) DatabaseHeader());
    if (!m_dBInfo) {
        return kErrOutOfMemory;
    }
    m_dirty = true;
    m_dBInfo->SetInfoVersion(1);
    m_dBInfo->SetName(name);
    m_dBInfo->SetFlags(flags);
    m_dBInfo->SetVersion(version);
    m_dBInfo->SetCreator(creator);
    m_dBInfo->SetType(type);
    m_dBInfo->SetReserved(reserved1, reserved2, reserved3, reserved4);
    return kOk;
}

void DataFileStore::SetFilePath(std::u16string_view path) {
    m_filePath = path;
}

int DataFileStore::RemoveLeftoverTemporaries() const {
    if (CheckNames() != kOk || m_filePath.empty()) {
        return 0;
    }
    return AtomicFileWriter::RemoveLeftovers(ToUtf8(m_filePath));
}

void DataFileStore::SetFileCalls(FileCalls& calls) {
    m_reader.SetFileCalls(calls);
    m_writer.SetFileCalls(calls);
}

// Refuses what the file layer could not take whole: an over-long path or one
// holding a NUL, and a database name longer than the header's field.
int DataFileStore::CheckNames() const {
    if (m_filePath.size() > kMaxPathLength || m_filePath.find(u'\0') != std::u16string::npos ||
        m_dbName.size() > kMaxNameLength) {
        return kErrNameTooLong;
    }
    return kOk;
}

int DataFileStore::OpenForWriting() {
    const int result = Open(kOpenCreate);
    m_dirty = true;
    return result;
}

void DataFileStore::ClearAllAttributes() {
    for (int slot = 0; slot < HighWater(); ++slot) {
        RawRecord* record = SlotAt(slot);
        if (record != nullptr && record->GetAttributes() != 0) {
            record->ClearAllFlags();
        }
    }
    m_dirty = true;
}

} // namespace fellstride
