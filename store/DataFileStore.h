#pragma once

// The store of one data file: header, application and auxiliary info blocks,
// records and the category table. Load reads the whole file into memory and
// Save writes it back whole; the file is open only during one of them.

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/PosixFileReader.h"
#include "store/CategoryTable.h"
#include "store/DatabaseHeader.h"
#include "store/FileRecordHeader.h"
#include "store/InfoBlock.h"
#include "store/InfoBlockDesc.h"
#include "store/RecordTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace fellstride {

class DataFileStore {
public:
    // Longest path Linux can open, and longest name the header holds.
    static constexpr std::size_t kMaxPathLength = 4095;
    static constexpr std::size_t kMaxNameLength = 31;

    // A store of the file at path, empty until Load; databaseName goes into
    // new headers and new info blocks.
    DataFileStore(std::u16string_view path, std::u16string_view databaseName);
    DataFileStore(const DataFileStore&) = delete;
    DataFileStore& operator=(const DataFileStore&) = delete;

    // Replaces what the store holds with the file's header, blocks and records,
    // then reads the category table from the application info block. 0; 4387
    // when there is no readable file; 4379 without a path; 4389 for a path or
    // name too long; the code of a file read only in part, whose records read
    // so far stay; 4366 when the file holds no application info data. The
    // store is clean afterwards.
    [[nodiscard]] int Load();
    // Writes a changed category table into the application info block, then
    // replaces the file whole, atomically, when anything changed since the
    // load or the last save. 0, or the code of the failure: the file on disk
    // is then the old one and the store stays dirty. A guard makes the save
    // replace only the version it names (AtomicFileWriter). A save whose
    // folder sync failed is done: 0, with that failure in GetLastFileError.
    [[nodiscard]] int Save(const ReplaceGuard* guard = nullptr);
    // What the last save that wrote the file did to it.
    const Replacement& LastReplacement() const { return m_writer.LastReplacement(); }
    // The file the last Load read, as the descriptor it read saw it; exists
    // is false when it read none. And how many names (hard links) it has.
    const FileStamp& ReadStamp() const { return m_reader.Stamp(); }
    std::uint64_t ReadLinkCount() const { return m_reader.LinkCount(); }

    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }
    const std::u16string& GetFilePath() const { return m_filePath; }
    // Names the file the next load or save uses.
    void SetFilePath(std::u16string_view path) { m_filePath = path; }
    // Why the last load or save of the file failed, beside the result code;
    // empty after a success, except for a save whose folder sync failed. After 4387 a Missing kind
    // means there is no file, anything else a file that is there but was refused or unreadable.
    const FileError& GetLastFileError() const { return m_lastFileError; }
    // Removes temporary files that killed saves of this file left beside it;
    // for the holder of the file's lock, once, before the first save.
    int RemoveLeftoverTemporaries() const;
    // Lets a test make the file calls fail.
    void SetFileCalls(FileCalls& calls);

    const DatabaseHeader* GetDBInfo() const { return m_dBInfo.get(); }
    [[nodiscard]] int SetDBInfo(std::u16string_view name, std::uint16_t flags, std::uint32_t type,
                                std::uint32_t creator, std::uint16_t version,
                                std::uint32_t reserved2, std::uint32_t reserved3,
                                std::uint32_t reserved1, std::uint32_t reserved4);

    // The application info block holds the category table at the front of
    // its data and the program's part behind it.
    const InfoBlock* GetAppInfoBlock() const { return m_appInfo.get(); }
    [[nodiscard]] int SetAppInfo(const InfoBlockDesc& desc);
    // The program's part; nullptr when it is empty.
    std::uint8_t* GetAppInfoDataPtr();
    const std::uint8_t* GetAppInfoDataPtr() const;
    std::uint32_t GetAppInfoDataSize() const;
    [[nodiscard]] int SetAppInfoData(std::uint32_t size, const std::uint8_t* bytes);
    bool HasAuxInfo() const { return m_auxInfo != nullptr; }

    // The category table read from the block; nullptr before ExtractCategories.
    CategoryTable* Categories() { return m_categories.get(); }
    const CategoryTable* Categories() const { return m_categories.get(); }
    // Reads the table from the block; 4366 when the block holds no data.
    [[nodiscard]] int ExtractCategories();
    // Writes a changed table into the block, creating the block if needed.
    [[nodiscard]] int CompactCategories();

    const RecordTable& Records() const { return m_records; }
    // Stores a copy in the lowest empty slot and sets the caller's index to it.
    [[nodiscard]] int AddRecord(RawRecord& record);
    // Clears every flag of the caller's record, then AddRecord.
    [[nodiscard]] int AddNewRecord(RawRecord& record);
    // Replaces the stored record with the same id; 4374 when there is none.
    [[nodiscard]] int ModifyRecord(RawRecord& record);
    // By id when it is not 0, else by index; 4374 for no slot or an empty one.
    [[nodiscard]] int DeleteRecord(RawRecord& record);
    // -2004 when either number is 16 or more; dirty even when nothing matched.
    [[nodiscard]] int MoveCategoryRecords(int from, int to);

private:
    [[nodiscard]] int CheckNames() const;
    [[nodiscard]] int ReserveAppInfo(std::uint32_t size);
    [[nodiscard]] int ReadInData(void* buffer, std::uint32_t count);
    [[nodiscard]] int WriteOutData(const void* buffer, std::uint32_t count);
    [[nodiscard]] int ReadFile();
    [[nodiscard]] int ReadInfoBlock(std::uint32_t size, std::unique_ptr<InfoBlock>& target,
                                    int failCode);
    [[nodiscard]] int ReadRecords();
    [[nodiscard]] int WriteFile();
    // Neighbouring unchanged entries in the kept file bytes, not yet written.
    struct UnchangedRun {
        const std::uint8_t* begin = nullptr;
        const std::uint8_t* end = nullptr;
    };
    [[nodiscard]] int WriteRecord(const RawRecord& record, UnchangedRun& run);
    [[nodiscard]] int WriteRun(UnchangedRun& run);
    void AddFileRecord(const FileRecordHeader& header, std::uint8_t* data);

    std::u16string m_dbName;
    std::u16string m_filePath;
    PosixFileReader m_reader;
    AtomicFileWriter m_writer;
    FileError m_lastFileError;
    std::unique_ptr<DatabaseHeader> m_dBInfo;
    std::unique_ptr<InfoBlock> m_appInfo;
    std::unique_ptr<InfoBlock> m_auxInfo;
    std::unique_ptr<CategoryTable> m_categories;
    RecordTable m_records;
    bool m_dirty = false;
};

} // namespace fellstride
