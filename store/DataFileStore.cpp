/*
 * Edits the store's in-memory records and header and checks its names. Each change goes to the
 * record table or the header object and sets m_dirty, which Save reads. Records are found either
 * by id through the table or by slot index, and a slot below the high-water mark may be empty.
 */
#include "DataFileStore.h"

#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <new>

namespace fellstride {
namespace {

bool IsCategoryNumber(int category) {
    return category >= 0 && category < kCategoryPositions;
}

} // namespace

DataFileStore::DataFileStore(std::u16string_view path, std::u16string_view databaseName)
    : m_dbName(databaseName), m_filePath(path) {}

int DataFileStore::AddRecord(RawRecord& record) {
    const int result = m_records.Add(record);
    // The store counts as dirty even when the add failed.
    m_dirty = true;
    return result;
}

int DataFileStore::AddNewRecord(RawRecord& record) {
    record.ClearAllFlags();
    return AddRecord(record);
}

int DataFileStore::ModifyRecord(RawRecord& record) {
    const int slot = m_records.GetIndexById(record.GetId());
    if (slot < 0) {
        return kErrRecordNotFound;
    }
    RawRecord* stored = m_records.SlotAt(slot);
    (void)stored->Assign(record); // Assign always answers 0
    // A caller holding a record without its index must not break the rule that
    // a stored record's index is its slot.
    stored->SetIndex(slot);
    m_dirty = true;
    return kOk;
}

int DataFileStore::DeleteRecord(RawRecord& record) {
    // An id of 0 sends the search to the caller's index instead; for example, id 0 with index 3
    // deletes slot 3 when it holds a record.
    const int slot =
        record.GetId() != 0 ? m_records.GetIndexById(record.GetId()) : record.GetIndex();
    if (slot < 0 || slot >= m_records.HighWater() || m_records.SlotAt(slot) == nullptr) {
        return kErrRecordNotFound;
    }
    m_records.RemoveAt(slot);
    m_dirty = true;
    return kOk;
}

int DataFileStore::MoveCategoryRecords(int from, int to) {
    if (!IsCategoryNumber(from) || !IsCategoryNumber(to)) {
        return kErrCategoryOutOfRange;
    }
    for (int slot = 0; slot < m_records.HighWater(); ++slot) {
        RawRecord* record = m_records.SlotAt(slot);
        if (record != nullptr && record->GetCategory() == from) {
            record->SetCategory(to);
            // Each moved record carries its own modified mark besides the store's dirty mark.
            record->SetModified(true);
        }
    }
    m_dirty = true;
    return kOk;
}

int DataFileStore::SetDBInfo(std::u16string_view name, std::uint16_t flags, std::uint32_t type,
                             std::uint32_t creator, std::uint16_t version, std::uint32_t reserved2,
                             std::uint32_t reserved3, std::uint32_t reserved1,
                             std::uint32_t reserved4) {
    // The length is counted in UTF-16 units, so a 32-character name is refused before any header
    // is built, and the old header stays.
    if (name.size() > kMaxNameLength) {
        return kErrNameTooLong;
    }
    m_dBInfo.reset(new (std::nothrow) DatabaseHeader());
    if (!m_dBInfo) {
        return kErrOutOfMemory;
    }
    m_dirty = true;
    // The info version is always set to 1, whatever the caller had.
    m_dBInfo->SetInfoVersion(1);
    m_dBInfo->SetName(name);
    m_dBInfo->SetFlags(flags);
    m_dBInfo->SetVersion(version);
    m_dBInfo->SetCreator(creator);
    m_dBInfo->SetType(type);
    // The arguments arrive as reserved2, reserved3, reserved1, reserved4 but are stored in the
    // order 1 to 4.
    m_dBInfo->SetReserved(reserved1, reserved2, reserved3, reserved4);
    return kOk;
}

int DataFileStore::RemoveLeftoverTemporaries() const {
    if (CheckNames() != kOk || m_filePath.empty()) {
        // Refused names or an empty path remove nothing and answer 0.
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

} // namespace fellstride
