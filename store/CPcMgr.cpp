/*
 * Backs the record store with a file on disk. It builds the file path, maps each sync mode to a
 * read or write open, and marks the store dirty on every change. A sync runs PreSync, which reads
 * the file once through RetrieveDB, then changes through AddRec, ModifyRecord, DeleteRecord and
 * MoveCategoryRecords, then PostSync, which writes the whole store through StoreDB for the modes
 * that keep changes. Reading uses a PosixFileReader and writing an AtomicFileWriter that is begun,
 * written, then committed, or aborted by CloseDB. Name and path limits are checked before any file
 * is touched.
 */
#include "CPcMgr.h"

#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <new>

namespace fellstride {
namespace {

// An empty directory leaves the file name as given. Otherwise a separator is added when the
// directory lacks one, and an empty name falls back to a default. Example: directory "data" and
// name "a.dat" give "data/a.dat", while "data\" keeps its backslash.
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
    // Valid categories run from 0 to kPositions - 1.
    return category >= 0 && category < CPCategoryMgr::kPositions;
}

} // namespace

CPcMgr::CPcMgr(std::uint32_t capabilityFlags, std::u16string_view dbName,
               std::u16string_view fileName, std::u16string_view directory, int syncMode)
    : CPDbBaseMgr(capabilityFlags, syncMode), m_szDbName(dbName),
      m_szFilePath(BuildPath(fileName, directory)) {}

CPcMgr::~CPcMgr() {
    (void)CloseDB(); // closing always answers 0
}

int CPcMgr::Open(int mode) {
    (void)CloseDB(); // closing always answers 0
    // Cleared so that a failure reports only its own file error; a failed name check leaves it
    // empty.
    m_lastFileError = {};
    if (CheckNames() != kOk || m_szFilePath.empty()) {
        return kErrOpenFailed;
    }
    const std::string path = ToUtf8(m_szFilePath);
    switch (mode) {
    case kOpenRead:
        if (!m_reader.Open(path)) {
            // The reader's error is kept for the caller to inspect.
            m_lastFileError = m_reader.LastError();
            return kErrOpenFailed;
        }
        return kOk;
    case kOpenWrite:
        // Unlike create, write mode insists on an existing regular file before it goes on as the
        // other writing modes do.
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

int CPcMgr::OpenStore() {
    return OpenDB();
}

int CPcMgr::Close() {
    return CloseDB();
}

int CPcMgr::GetRecordCount(std::uint32_t& count) const {
    count = static_cast<std::uint32_t>(RecordCount());
    return kOk;
}

int CPcMgr::AddRec(RawRecord& record) {
    const int result = CPDbBaseMgr::AddRec(record);
    // The store is marked dirty whatever the add answers, so the next store writes.
    m_bDirty = true;
    return result;
}

int CPcMgr::ModifyRecord(RawRecord& record) {
    // The record is found by id, so with a duplicated id the lowest slot holding it is changed.
    const int slot = GetIndexById(record.GetId());
    if (slot < 0) {
        return kErrRecordNotFound;
    }
    RawRecord* stored = SlotAt(slot);
    (void)stored->Assign(record); // Assign always answers 0
    // A caller holding a record without its index must not break the rule that
    // a stored record's index is its slot.
    stored->SetIndex(slot);
    m_bDirty = true;
    return kOk;
}

int CPcMgr::DeleteRecord(RawRecord& record) {
    // A nonzero id is looked up. With id 0 the caller's index is taken as the slot, so it is
    // checked against the high-water mark and must hold a record.
    const int slot = record.GetId() != 0 ? GetIndexById(record.GetId()) : record.GetIndex();
    if (slot < 0 || slot >= HighWater() || SlotAt(slot) == nullptr) {
        return kErrRecordNotFound;
    }
    RemoveAt(slot);
    m_bDirty = true;
    return kOk;
}

int CPcMgr::MoveCategoryRecords(int from, int to) {
    if (!IsCategoryNumber(from) || !IsCategoryNumber(to)) {
        return kErrCategoryOutOfRange;
    }
    for (int slot = 0; slot < HighWater(); ++slot) {
        RawRecord* record = SlotAt(slot);
        if (record != nullptr && record->GetCategory() == from) {
            record->SetCategory(to);
            // Moved records are flagged modified, so the file carries the change with its
            // attributes.
            record->SetModified(true);
        }
    }
    m_bDirty = true;
    return kOk;
}

int CPcMgr::PreSync() {
    // This runs once per manager: later calls answer kOk without reading again, even when the
    // first failed.
    if (m_bPreSyncDone) {
        return kOk;
    }
    m_bPreSyncDone = true;
    const int names = CheckNames();
    if (names != kOk) {
        return names;
    }
    switch (m_SyncType) {
    case kSyncFast:
    case kSyncSlow: {
        const int result = RetrieveDB();
        // For fast and slow syncs, a file never opened for reading counts as a new database rather
        // than as an error.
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

int CPcMgr::PostSync(int clearAttributes) {
    // After the first PostSync, OpenDB opens for writing in the fast, slow and PC-to-HH modes.
    m_bFirstOpen = false;
    if (clearAttributes == 1) {
        // Only 1 clears the flags in memory, but WriteRecord writes zero attributes for any
        // nonzero value.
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
    // Other modes, such as install and do-nothing, write nothing.
    default:
        break;
    }
    return result;
}

int CPcMgr::PreAppInfoSync() {
    if (!IsAppInfoSupported()) {
        return kOk;
    }
    const int result = PreSync();
    // Categories are taken from the app info only once the file has been read.
    return result == kOk ? ExtractCategories() : result;
}

int CPcMgr::PostAppInfoSync() {
    // The category table is written back only when it has changed.
    if (IsAppInfoSupported() && AreCategoriesSupported() && m_pCatMgr && m_pCatMgr->IsDirty()) {
        return CompactCategories();
    }
    return kOk;
}

int CPcMgr::OpenDB() {
    const int names = CheckNames();
    if (names != kOk) {
        return names;
    }
    switch (m_SyncType) {
    case kSyncFast:
    case kSyncSlow:
        // The first open of a fast or slow sync reads, and a file that cannot be opened counts as
        // a new database; later opens write.
        if (m_bFirstOpen) {
            const int result = Open(kOpenRead);
            return result == kErrOpenFailed ? kErrNewDatabase : result;
        }
        return OpenForWriting();
    case kSyncHHtoPC:
    case kSyncBackup:
        return OpenForWriting();
    case kSyncPCtoHH:
        return m_bFirstOpen ? Open(kOpenRead) : OpenForWriting();
    case kSyncInstall:
    case kSyncProfileInstall:
        return Open(kOpenRead);
    case kSyncDoNothing:
        return kOk;
    default:
        return kErrBadSyncType;
    }
}

int CPcMgr::CloseDB() {
    m_reader.Close();
    m_writer.Abort();
    return kOk;
}

int CPcMgr::SetDBInfo(std::u16string_view name, std::uint16_t flags, std::uint32_t type,
                      std::uint32_t creator, std::uint16_t version, std::uint32_t reserved2,
                      std::uint32_t reserved3, std::uint32_t reserved1, std::uint32_t reserved4) {
    // The name limit is checked before the old header is dropped, so a long name leaves it as it
    // was. An allocation failure leaves no header.
    if (name.size() > kMaxNameLength) {
        return kErrNameTooLong;
    }
    m_pDBInfo.reset(new (std::nothrow) DBInfo());
    if (!m_pDBInfo) {
        return kErrOutOfMemory;
    }
    m_bDirty = true;
    m_pDBInfo->SetInfoVersion(1);
    m_pDBInfo->SetName(name);
    m_pDBInfo->SetFlags(flags);
    m_pDBInfo->SetVersion(version);
    m_pDBInfo->SetCreator(creator);
    m_pDBInfo->SetType(type);
    m_pDBInfo->SetReserved(reserved1, reserved2, reserved3, reserved4);
    return kOk;
}

void CPcMgr::SetFilePath(std::u16string_view path) {
    m_szFilePath = path;
}

int CPcMgr::RemoveLeftoverTemporaries() const {
    if (CheckNames() != kOk || m_szFilePath.empty()) {
        // Without valid names the disk is not touched and the answer is 0.
        return 0;
    }
    return AtomicFileWriter::RemoveLeftovers(ToUtf8(m_szFilePath));
}

void CPcMgr::SetFileCalls(FileCalls& calls) {
    // Reader and writer are given the same calls, so all file access goes through them.
    m_reader.SetFileCalls(calls);
    m_writer.SetFileCalls(calls);
}

// Refuses what the file layer could not take whole: an over-long path or one
// holding a NUL, and a database name longer than the header's field.
int CPcMgr::CheckNames() const {
    if (m_szFilePath.size() > kMaxPathLength || m_szFilePath.find(u'\0') != std::u16string::npos ||
        m_szDbName.size() > kMaxNameLength) {
        return kErrNameTooLong;
    }
    return kOk;
}

int CPcMgr::OpenForWriting() {
    const int result = Open(kOpenCreate);
    // Dirty is set even when the open fails, so a later store still tries to write.
    m_bDirty = true;
    return result;
}

void CPcMgr::ClearAllAttributes() {
    for (int slot = 0; slot < HighWater(); ++slot) {
        RawRecord* record = SlotAt(slot);
        // Only records carrying flags are touched.
        if (record != nullptr && record->GetAttributes() != 0) {
            record->ClearAllFlags();
        }
    }
    m_bDirty = true;
}

} // namespace fellstride
