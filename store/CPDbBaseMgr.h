#pragma once

// The record part of the store: a table of slots that grows in steps of 2000,
// the category manager, the sync mode and the capability flags. Operations
// whose body only the file-backed store supplies answer 4364 here.

#include "store/CategoryTable.h"
#include "store/FileRecordRun.h"
#include "store/RawRecord.h"
#include "store/RecordPool.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fellstride {

class CPDbBaseMgr {
public:
    static constexpr std::uint32_t kCapCategories = 1;
    static constexpr std::uint32_t kCapAppInfo = 2;
    static constexpr std::uint32_t kCapAuxInfo = 4;
    static constexpr int kTableGrowth = 2000;

    CPDbBaseMgr(std::uint32_t capabilityFlags, int syncMode);
    virtual ~CPDbBaseMgr();
    CPDbBaseMgr(const CPDbBaseMgr&) = delete;
    CPDbBaseMgr& operator=(const CPDbBaseMgr&) = delete;

    CategoryTable* GetCategoryMgr() { return m_catMgr.get(); }
    const CategoryTable* GetCategoryMgr() const { return m_catMgr.get(); }

    [[nodiscard]] virtual int Open(int mode);
    [[nodiscard]] virtual int OpenStore();
    [[nodiscard]] virtual int Close();

    bool AreCategoriesSupported() const;
    void SetCategoriesSupported(bool on);
    bool IsAppInfoSupported() const { return (m_capabilities & kCapAppInfo) != 0; }
    void SetAppInfoSupported(bool on);

    [[nodiscard]] virtual int GetRecordCount(std::uint32_t& count) const;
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

    [[nodiscard]] virtual int MoveCategoryRecords(int from, int to);
    // Clears every flag of the caller's record, then AddRec.
    [[nodiscard]] int AddNewRecord(RawRecord& record);
    // Stores a copy in the lowest empty slot and sets the caller's index to it.
    [[nodiscard]] virtual int AddRec(RawRecord& record);
    [[nodiscard]] virtual int DeleteRecord(RawRecord& record);
    [[nodiscard]] int SetSyncType(int syncType);

    [[nodiscard]] virtual int ExtractCategories();
    [[nodiscard]] virtual int CompactCategories();

protected:
    // A copy of the record in the store's keeping; nullptr when out of memory.
    RawRecord* NewRecordCopy(const RawRecord& record);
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
    [[nodiscard]] int ReAllocateRecordList(int size);
    void FreeRecords();
    // Empties a filled slot; the high-water mark stays.
    void RemoveAt(int slot);
    RawRecord* SlotAt(int slot) { return m_records[static_cast<std::size_t>(slot)]; }
    int HighWater() const { return m_highWater; }
    int RecordCount() const { return m_recordCount; }

    std::unique_ptr<CategoryTable> m_catMgr;
    int m_SyncType;
    std::uint32_t m_capabilities;

private:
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
