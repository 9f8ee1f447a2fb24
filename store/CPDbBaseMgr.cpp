/*
 * Keeps records in a table of slots, where an empty slot holds nullptr. Adds fill the lowest empty
 * slot, found from a free-slot hint, and grow the table by kTableGrowth when none is left. Deletes
 * empty a slot but leave the high-water mark where it was. Reading by position counts only filled
 * slots, in slot order, through a position table that is rebuilt lazily after any add or delete
 * marks it stale. Records come from a pool and go back to it on removal or on a failed copy. The
 * file reader's path places pool records directly and keeps the file's byte buffers alive for
 * records that refer into them.
 */
#include "CPDbBaseMgr.h"

#include "store/ResultCodes.h"

#include <new>

namespace fellstride {
CPDbBaseMgr::CPDbBaseMgr(std::uint32_t capabilityFlags, int syncMode)
    : m_SyncType(syncMode), m_capabilities(capabilityFlags) {}

CPDbBaseMgr::~CPDbBaseMgr() {
    // Frees the table, then the pool's records, then the kept file bytes, so no record is left
    // referring into released buffers.
    FreeRecords();
}

int CPDbBaseMgr::Open(int) {
    return kErrNotSupported;
}

int CPDbBaseMgr::OpenStore() {
    return kErrNotSupported;
}

int CPDbBaseMgr::Close() {
    return kErrNotSupported;
}

bool CPDbBaseMgr::AreCategoriesSupported() const {
    // Both bits must be set: flags of 1 alone give false, while 1 | 2 = 3 gives true.
    const std::uint32_t both = kCapCategories | kCapAppInfo;
    return (m_capabilities & both) == both;
}

void CPDbBaseMgr::SetCategoriesSupported(bool on) {
    // This only turns support on; false leaves the flags as they are. It sets the app info bit
    // too, because AreCategoriesSupported needs both.
    if (on) {
        m_capabilities |= kCapCategories | kCapAppInfo;
    }
}

void CPDbBaseMgr::SetAppInfoSupported(bool on) {
    // As with SetCategoriesSupported, passing false changes nothing.
    if (on) {
        m_capabilities |= kCapAppInfo;
    }
}

int CPDbBaseMgr::GetRecordCount(std::uint32_t&) const {
    return kErrNotSupported;
}

int CPDbBaseMgr::GetIndexById(std::uint32_t id) const {
    // A linear scan up to the high-water mark. With duplicate ids the lowest slot wins, and an
    // empty table gives -1.
    for (int slot = 0; slot < m_highWater; ++slot) {
        const RawRecord* record = m_records[static_cast<std::size_t>(slot)];
        if (record != nullptr && record->GetId() == id) {
            return slot;
        }
    }
    return -1;
}

int CPDbBaseMgr::ReadRecordByPosition(int n, RawRecord& out) const {
    const RawRecord* record = RecordAtPosition(n);
    if (record == nullptr) {
        return kErrNoSuchRecord;
    }
    return out.Assign(*record);
}

const RawRecord* CPDbBaseMgr::RecordAtPosition(int n) const {
    if (n < 0 || n >= m_recordCount) {
        return nullptr;
    }
    if (m_recordCount == m_highWater) {
        // No empty slot below the mark: positions are slots, without a table.
        return m_records[static_cast<std::size_t>(n)];
    }
    // Any add or delete since the last rebuild leaves the table stale, and it is rebuilt here
    // inside a const call, which is why it is mutable. Example: slots 0, 1 and 3 filled, high
    // water 4, count 3 give positions [0, 1, 3], so n = 2 reads slot 3.
    if (m_positionsStale) {
        RebuildPositions();
    }
    return m_records[static_cast<std::size_t>(m_positions[static_cast<std::size_t>(n)])];
}

std::uint32_t CPDbBaseMgr::GetMaxRecordId() const {
    std::uint32_t maxId = 0;
    for (int slot = 0; slot < m_highWater; ++slot) {
        const RawRecord* record = m_records[static_cast<std::size_t>(slot)];
        // kNoId is skipped, so a record without an id never becomes the maximum.
        if (record != nullptr && record->GetId() != RawRecord::kNoId && record->GetId() > maxId) {
            maxId = record->GetId();
        }
    }
    return maxId;
}

int CPDbBaseMgr::MoveCategoryRecords(int, int) {
    return kErrNotSupported;
}

int CPDbBaseMgr::AddNewRecord(RawRecord& record) {
    record.ClearAllFlags();
    return AddRec(record);
}

int CPDbBaseMgr::AddRec(RawRecord& record) {
    int slot = 0;
    // A failed grow returns before any pool record is taken.
    if (const int result = ReserveSlot(slot); result != kOk) {
        return result;
    }
    RawRecord* copy = NewRecordCopy(record);
    if (copy == nullptr) {
        return kErrOutOfMemory;
    }
    // On out of memory the caller's index and the count stay unchanged, though the table may
    // already have grown.
    record.SetIndex(slot);
    PlaceRecord(slot, copy);
    return kOk;
}

bool CPDbBaseMgr::ReserveRecords(std::size_t count) {
    // Reserves room for the present table, the count and one growth step, so the resizes in
    // ReserveSlot need no reallocation. A failure is only a hint: adds still grow one step at a
    // time.
    const std::size_t slots = m_records.size() + count + kTableGrowth;
    try {
        m_records.reserve(slots);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return m_pool.Reserve(count);
}

int CPDbBaseMgr::AddOwnedRecord(RawRecord* record) {
    int slot = 0;
    if (const int result = ReserveSlot(slot); result != kOk) {
        // The record goes back to the pool on failure, so the caller must not use it after this
        // call in either case.
        m_pool.Give(record);
        return result;
    }
    PlaceRecord(slot, record);
    return kOk;
}

std::uint8_t* CPDbBaseMgr::KeepFileBytes(std::shared_ptr<std::uint8_t[]> bytes) {
    // The pointer is read before the move empties bytes. If push_back throws, the bytes are
    // released with the argument and nullptr is returned.
    std::uint8_t* writable = bytes.get();
    try {
        m_fileBytes.push_back(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return writable;
}

void CPDbBaseMgr::KeepRecordsAsRead(std::uint32_t count) {
    // Takes the most recently kept bytes, so it must follow a successful KeepFileBytes.
    m_recordsAsRead = FileRecordRun{m_fileBytes.back(), count};
}

int CPDbBaseMgr::ReserveSlot(int& slot) {
    // The table grows only when no slot below its size is empty, and the new slot is the old size.
    // Example: a full table of 2000 slots grows to 4000 and answers slot 2000.
    slot = FindEmptySlot();
    if (slot < 0) {
        slot = static_cast<int>(m_records.size());
        return ReAllocateRecordList(slot + kTableGrowth);
    }
    return kOk;
}

void CPDbBaseMgr::PlaceRecord(int slot, RawRecord* record) {
    record->SetIndex(slot);
    m_records[static_cast<std::size_t>(slot)] = record;
    ++m_recordCount;
    m_lastAdded = slot;
    // The slot was the lowest empty one, so every slot below it is filled and the next search can
    // start just past it.
    m_freeHint = slot + 1;
    if (m_highWater <= slot) {
        m_highWater = slot + 1;
    }
    m_positionsStale = true;
}

int CPDbBaseMgr::DeleteRecord(RawRecord&) {
    return kErrNotSupported;
}

int CPDbBaseMgr::SetSyncType(int syncType) {
    m_SyncType = syncType;
    return kOk;
}

int CPDbBaseMgr::ExtractCategories() {
    return kErrNotSupported;
}

int CPDbBaseMgr::CompactCategories() {
    return kErrNotSupported;
}

RawRecord* CPDbBaseMgr::NewRecordCopy(const RawRecord& record) {
    RawRecord* copy = m_pool.Take();
    if (copy != nullptr) {
        // Assign always answers 0; a copy without its data is caught below.
        (void)copy->Assign(record);
        // A data size differing from the source's means the data could not be held, so the copy
        // goes back to the pool.
        if (copy->GetDataSize() != record.GetDataSize()) {
            m_pool.Give(copy);
            copy = nullptr;
        }
    }
    return copy;
}

int CPDbBaseMgr::ReAllocateRecordList(int size) {
    try {
        // resize fills new slots with nullptr, which is how an empty slot reads.
        m_records.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    return kOk;
}

void CPDbBaseMgr::FreeRecords() {
    m_records.clear();
    // This releases the table's memory, not only its entries.
    m_records.shrink_to_fit();
    m_pool.Clear();
    m_fileBytes.clear();
    m_recordsAsRead = FileRecordRun{};
    m_recordCount = 0;
    m_highWater = 0;
    m_freeHint = 0;
    m_positionsStale = true;
}

void CPDbBaseMgr::RemoveAt(int slot) {
    // The slot must be filled. Its record returns to the pool, so pointers to it must not be used
    // afterwards.
    m_pool.Give(m_records[static_cast<std::size_t>(slot)]);
    m_records[static_cast<std::size_t>(slot)] = nullptr;
    --m_recordCount;
    // Lowering the hint keeps the rule that no slot below it is empty, so the next add reuses this
    // slot.
    if (slot < m_freeHint) {
        m_freeHint = slot;
    }
    m_positionsStale = true;
}

int CPDbBaseMgr::FindEmptySlot() {
    const int size = static_cast<int>(m_records.size());
    // The hint stays where this search stopped, so later searches start there. The answer is -1
    // when every slot up to the table size is filled.
    while (m_freeHint < size && m_records[static_cast<std::size_t>(m_freeHint)] != nullptr) {
        ++m_freeHint;
    }
    return m_freeHint < size ? m_freeHint : -1;
}

void CPDbBaseMgr::RebuildPositions() const {
    m_positions.clear();
    m_positions.reserve(static_cast<std::size_t>(m_recordCount));
    for (int slot = 0; slot < m_highWater; ++slot) {
        if (m_records[static_cast<std::size_t>(slot)] != nullptr) {
            m_positions.push_back(slot);
        }
    }
    m_positionsStale = false;
}

} // namespace fellstride
