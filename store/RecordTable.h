#pragma once

// The records of a store: a table of slots that grows in steps of 2000, where
// a new record takes the lowest empty slot and positions count the filled
// slots in slot order.

#include "store/FileRecordRun.h"
#include "store/RawRecord.h"
#include "store/RecordPool.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace fellstride {

class RecordTable {
public:
    static constexpr int kTableGrowth = 2000;

    RecordTable() = default;
    ~RecordTable() { Clear(); }
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    int RecordCount() const { return m_recordCount; }
    // The first filled slot holding that id, or -1.
    int GetIndexById(std::uint32_t id) const;
    // Copies the n-th filled slot, counted in slot order; 4367 past the end.
    [[nodiscard]] int ReadRecordByPosition(int n, RawRecord& out) const;
    // The n-th filled slot without a copy; nullptr when out of range.
    const RawRecord* RecordAtPosition(int n) const;
    // The largest id, ignoring 0xFFFFFFFF; 0 without records.
    std::uint32_t GetMaxRecordId() const;
    int GetLastAdded() const { return m_lastAdded; }
    int GetTableSize() const { return static_cast<int>(m_records.size()); }
    // One past the highest slot ever filled; empty slots may lie below it.
    int HighWater() const { return m_highWater; }
    // Every slot below HighWater in order, nullptr for an empty one.
    std::span<const RawRecord* const> Slots() const {
        return {m_records.data(), static_cast<std::size_t>(m_highWater)};
    }
    // The record in a slot below HighWater, nullptr for an empty one.
    const RawRecord* SlotAt(int slot) const { return m_records[static_cast<std::size_t>(slot)]; }
    RawRecord* SlotAt(int slot) { return m_records[static_cast<std::size_t>(slot)]; }
    // The file's bytes that unchanged records are views into. Holding them
    // keeps such views valid beyond the store, as a snapshot of the records
    // as read does; the bytes never change while kept.
    const std::vector<std::shared_ptr<const std::uint8_t[]>>& FileBytes() const {
        return m_fileBytes;
    }
    // Every record as the file held it, when all of them came whole from one
    // read of the file; empty otherwise (the records were read in part, or
    // were not read from a file).
    const FileRecordRun& RecordsAsRead() const { return m_recordsAsRead; }

    // Stores a copy in the lowest empty slot and sets the caller's index to it.
    [[nodiscard]] int Add(RawRecord& record);
    // Empties a filled slot; the high-water mark stays.
    void RemoveAt(int slot);
    // Frees every record and the kept file bytes.
    void Clear();

    // The file reader's path, which copies no record's bytes: room for count
    // more records at once (false when out of memory, as a hint only), a fresh
    // record, and storing it without a copy (given back to the pool on failure).
    bool ReserveRecords(std::size_t count);
    RawRecord* NewRecord() { return m_pool.Take(); }
    [[nodiscard]] int AddOwnedRecord(RawRecord* record);
    // Keeps bytes of the file that records refer to until the records are freed.
    std::uint8_t* KeepFileBytes(std::shared_ptr<std::uint8_t[]> bytes);
    // The newest kept bytes hold count whole entries from their start.
    void KeepRecordsAsRead(std::uint32_t count);

private:
    // A copy of the record in the table's keeping; nullptr when out of memory.
    RawRecord* NewRecordCopy(const RawRecord& record);
    [[nodiscard]] int ReAllocateRecordList(int size);
    int FindEmptySlot();
    // The lowest empty slot in slot, growing the table when none is left.
    [[nodiscard]] int ReserveSlot(int& slot);
    void PlaceRecord(int slot, RawRecord* record);
    void RebuildPositions() const;

    RecordPool m_pool;
    std::vector<std::shared_ptr<const std::uint8_t[]>> m_fileBytes;
    FileRecordRun m_recordsAsRead;
    std::vector<RawRecord*> m_records; // one per slot; nullptr for an empty one
    int m_recordCount = 0;
    int m_highWater = 0;
    int m_lastAdded = -1;
    // No slot below this one is empty, so the search for the lowest empty slot
    // starts here and loading stays linear.
    int m_freeHint = 0;
    // Filled slot numbers in order, rebuilt after adds and deletes, so that
    // reading by position is constant time.
    mutable std::vector<int> m_positions;
    mutable bool m_positionsStale = true;
};

} // namespace fellstride
