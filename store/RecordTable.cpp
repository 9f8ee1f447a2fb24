/*
 * Keeps records as pointers into the pool, in a slot table that removals leave with holes. Slots
 * are filled from a free hint, with no empty slot below it. m_highWater is one past the highest
 * slot filled since Clear. Positions count only the filled slots, and they come from a table that
 * is rebuilt lazily.
 */
#include "RecordTable.h"

#include "store/ResultCodes.h"

#include <new>

namespace fellstride {

// Answers a slot, not a position; the two differ once there are empty slots.
int RecordTable::GetIndexById(std::uint32_t id) const {
    for (int slot = 0; slot < m_highWater; ++slot) {
        const RawRecord* record = SlotAt(slot);
        if (record != nullptr && record->GetId() == id) {
            return slot;
        }
    }
    return -1;
}

int RecordTable::ReadRecordByPosition(int n, RawRecord& out) const {
    const RawRecord* record = RecordAtPosition(n);
    if (record == nullptr) {
        return kErrNoSuchRecord;
    }
    return out.Assign(*record);
}

const RawRecord* RecordTable::RecordAtPosition(int n) const {
    if (n < 0 || n >= m_recordCount) {
        return nullptr;
    }
    if (m_recordCount == m_highWater) {
        // No empty slot below the mark: positions are slots, without a table.
        return SlotAt(n);
    }
    // For slots [A, empty, B] with count 2, the rebuild gives {0, 2}, so position 1 is slot 2.
    if (m_positionsStale) {
        RebuildPositions();
    }
    return SlotAt(m_positions[static_cast<std::size_t>(n)]);
}

std::uint32_t RecordTable::GetMaxRecordId() const {
    std::uint32_t maxId = 0;
    for (int slot = 0; slot < m_highWater; ++slot) {
        const RawRecord* record = SlotAt(slot);
        // kNoId is skipped; with no ids at all the answer is 0.
        if (record != nullptr && record->GetId() != RawRecord::kNoId && record->GetId() > maxId) {
            maxId = record->GetId();
        }
    }
    return maxId;
}

int RecordTable::Add(RawRecord& record) {
    int slot = 0;
    if (const int result = ReserveSlot(slot); result != kOk) {
        return result;
    }
    RawRecord* copy = NewRecordCopy(record);
    if (copy == nullptr) {
        return kErrOutOfMemory;
    }
    // The caller's record learns its copy's slot; when the copy fails, the reserved slot stays
    // empty.
    record.SetIndex(slot);
    PlaceRecord(slot, copy);
    return kOk;
}

void RecordTable::RemoveAt(int slot) {
    m_pool.Give(SlotAt(slot));
    m_records[static_cast<std::size_t>(slot)] = nullptr;
    --m_recordCount;
    // Moves the hint back so this slot is reused first; m_highWater stays where it is.
    if (slot < m_freeHint) {
        m_freeHint = slot;
    }
    m_positionsStale = true;
}

void RecordTable::Clear() {
    m_records.clear();
    m_records.shrink_to_fit();
    m_pool.Clear();
    // The file bytes go only after the pool has destroyed the records that view them.
    m_fileBytes.clear();
    m_recordsAsRead = FileRecordRun{};
    m_recordCount = 0;
    m_highWater = 0;
    m_lastAdded = -1;
    m_freeHint = 0;
    m_positionsStale = true;
}

bool RecordTable::ReserveRecords(std::size_t count) {
    const std::size_t slots = m_records.size() + count + kTableGrowth;
    try {
        m_records.reserve(slots);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return m_pool.Reserve(count);
}

int RecordTable::AddOwnedRecord(RawRecord* record) {
    int slot = 0;
    if (const int result = ReserveSlot(slot); result != kOk) {
        // On failure the record goes back to the pool, so the caller must not use it again.
        m_pool.Give(record);
        return result;
    }
    PlaceRecord(slot, record);
    return kOk;
}

std::uint8_t* RecordTable::KeepFileBytes(std::shared_ptr<std::uint8_t[]> bytes) {
    // The pointer is taken before the move empties bytes; m_fileBytes keeps the block alive until
    // Clear.
    std::uint8_t* writable = bytes.get();
    try {
        m_fileBytes.push_back(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return writable;
}

void RecordTable::KeepRecordsAsRead(std::uint32_t count) {
    // Assumes a block has been kept: ReadRecords calls this after KeepFileBytes, so back() is the
    // block just read.
    m_recordsAsRead = FileRecordRun{m_fileBytes.back(), count};
}

RawRecord* RecordTable::NewRecordCopy(const RawRecord& record) {
    RawRecord* copy = m_pool.Take();
    if (copy != nullptr) {
        // Assign always answers 0; a copy without its data is caught below.
        (void)copy->Assign(record);
        if (copy->GetDataSize() != record.GetDataSize()) {
            m_pool.Give(copy);
            copy = nullptr;
        }
    }
    return copy;
}

int RecordTable::ReAllocateRecordList(int size) {
    try {
        m_records.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    return kOk;
}

int RecordTable::FindEmptySlot() {
    const int size = GetTableSize();
    while (m_freeHint < size && SlotAt(m_freeHint) != nullptr) {
        ++m_freeHint;
    }
    return m_freeHint < size ? m_freeHint : -1;
}

int RecordTable::ReserveSlot(int& slot) {
    slot = FindEmptySlot();
    if (slot < 0) {
        // With no empty slot, the record takes the first slot past the old end, and the table is
        // resized to that slot plus kTableGrowth.
        slot = GetTableSize();
        return ReAllocateRecordList(slot + kTableGrowth);
    }
    return kOk;
}

void RecordTable::PlaceRecord(int slot, RawRecord* record) {
    record->SetIndex(slot);
    m_records[static_cast<std::size_t>(slot)] = record;
    ++m_recordCount;
    m_lastAdded = slot;
    // Because slot was the first empty one, slot + 1 keeps every empty slot at or above the hint.
    m_freeHint = slot + 1;
    if (m_highWater <= slot) {
        m_highWater = slot + 1;
    }
    m_positionsStale = true;
}

void RecordTable::RebuildPositions() const {
    m_positions.clear();
    m_positions.reserve(static_cast<std::size_t>(m_recordCount));
    for (int slot = 0; slot < m_highWater; ++slot) {
        if (SlotAt(slot) != nullptr) {
            m_positions.push_back(slot);
        }
    }
    m_positionsStale = false;
}

} // namespace fellstride
