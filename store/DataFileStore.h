#pragma once

// The store of one data file: path, header, application and auxiliary info
// blocks, records and categories, with the open, load and save sequences chosen
// by the sync mode. The file is open only while it is read or written.

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/PosixFileReader.h"
#include "store/CPDbBaseMgr.h"
#include "store/DatabaseHeader.h"
#include "store/FileRecordHeader.h"
#include "store/InfoBlock.h"
#include "store/InfoBlockDesc.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace fellstride {

class DataFileStore : public CPDbBaseMgr {
public:
    enum SyncType : int {
        kSyncFast = 0,
        kSyncSlow = 1,
        kSyncHHtoPC = 2,
        kSyncPCtoHH = 3,
        kSyncInstall = 4,
        kSyncBackup = 5,
        kSyncDoNothing = 6,
        kSyncProfileInstall = 7,
    };
    enum OpenMode : int { kOpenRead = 0, kOpenWrite = 1, kOpenReadWrite = 2, kOpenCreate = 3 };

    // Longest path Linux can open, and longest name the header holds.
    static constexpr std::size_t kMaxPathLength = 4095;
    static constexpr std::size_t kMaxNameLength = 31;
    static constexpr std::uint32_t kTableShare = CategoryTable::kTableSize;

    // A directory is joined to the file name with '/', not doubled after a
    // trailing '/' or '\'; without a file name the file is "GenericDB.DAT".
    DataFileStore(std::uint32_t capabilityFlags, std::u16string_view dbName,
                  std::u16string_view fileName, std::u16string_view directory, int syncMode);
    ~DataFileStore() override;

    [[nodiscard]] int Open(int mode) override;
    [[nodiscard]] int OpenStore() override;
    [[nodiscard]] int Close() override;

    [[nodiscard]] int GetRecordCount(std::uint32_t& count) const override;
    [[nodiscard]] int AddRec(RawRecord& record) override;
    // Replaces the stored record with the same id; 4374 when there is none.
    [[nodiscard]] int ModifyRecord(RawRecord& record);
    // By id when it is not 0, else by index; 4374 for no slot or an empty one.
    [[nodiscard]] int DeleteRecord(RawRecord& record) override;
    // -2004 when either number is 16 or more; dirty even when nothing matched.
    [[nodiscard]] int MoveCategoryRecords(int from, int to) override;

    [[nodiscard]] int PreSync();
    [[nodiscard]] int PostSync(int clearAttributes);
    [[nodiscard]] int PreAppInfoSync();
    [[nodiscard]] int PostAppInfoSync();

    [[nodiscard]] int OpenDB();
    [[nodiscard]] int CloseDB();
    [[nodiscard]] int RetrieveDB();
    [[nodiscard]] int StoreDB(int clearAttributes);

    [[nodiscard]] int SetDBInfo(std::u16string_view name, std::uint16_t flags, std::uint32_t type,
                                std::uint32_t creator, std::uint16_t version,
                                std::uint32_t reserved2, std::uint32_t reserved3,
                                std::uint32_t reserved1, std::uint32_t reserved4);

    [[nodiscard]] int SetAppInfo(const InfoBlockDesc& desc);
    // The program's part behind the category table; nullptr when it is empty.
    std::uint8_t* GetAppInfoDataPtr();
    const std::uint8_t* GetAppInfoDataPtr() const;
    std::uint32_t GetAppInfoDataSize() const;
    [[nodiscard]] int SetAppInfoData(std::uint32_t size, const std::uint8_t* bytes);
    [[nodiscard]] int ReserveAppInfo(std::uint32_t size);
    [[nodiscard]] int ExtractCategories() override;
    [[nodiscard]] int CompactCategories() override;

    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }
    const std::u16string& GetFilePath() const { return m_filePath; }
    // Names the file the next read or save uses.
    void SetFilePath(std::u16string_view path);
    const DatabaseHeader* GetDBInfo() const { return m_dBInfo.get(); }
    const InfoBlock* GetAppInfoBlock() const { return m_appInfo.get(); }
    bool HasAuxInfo() const { return m_auxInfo != nullptr; }

    // Why the last open, read or save of the file failed, beside the result
    // code; empty after a success. After 4387 a Missing kind means there is no
    // file, anything else a file that is there but was refused or unreadable.
    const FileError& GetLastFileError() const { return m_lastFileError; }
    // Removes temporary files that killed saves of this file left beside it;
    // for the holder of the file's lock, once, before the first save.
    int RemoveLeftoverTemporaries() const;

    // Lets a test make the file calls fail.
    void SetFileCalls(FileCalls& calls);

private:
    [[nodiscard]] int CheckNames() const;
    [[nodiscard]] int OpenForWriting();
    [[nodiscard]] int ReadInData(void* buffer, std::uint32_t count);
    [[nodiscard]] int WriteOutData(const void* buffer, std::uint32_t count);
    [[nodiscard]] int CreateDBInfo();
    [[nodiscard]] int ReadFile();
    [[nodiscard]] int ReadInfoBlock(std::uint32_t size, std::unique_ptr<InfoBlock>& target,
                                    int failCode);
    [[nodiscard]] int ReadRecords();
    [[nodiscard]] int WriteFile(int clearAttributes);
    // Neighbouring unchanged entries in the kept file bytes, not yet written.
    struct UnchangedRun {
        const std::uint8_t* begin = nullptr;
        const std::uint8_t* end = nullptr;
    };
    [[nodiscard]] int WriteRecord(const RawRecord& record, int clearAttributes, UnchangedRun& run);
    [[nodiscard]] int WriteRun(UnchangedRun& run);
    void AddFileRecord(const FileRecordHeader& header, std::uint8_t* data);
    void ClearAllAttributes();
    std::uint32_t TableShare() const;

    std::u16string m_dbName;
    std::u16string m_filePath;
    PosixFileReader m_reader;
    AtomicFileWriter m_writer;
    FileError m_lastFileError;
    std::unique_ptr<DatabaseHeader> m_dBInfo;
    std::unique_ptr<InfoBlock> m_appInfo;
    std::unique_ptr<InfoBlock> m_auxInfo;
    bool m_dirty = false;
    bool m_preSyncDone = false;
    bool m_firstOpen = true;
};

} // namespace fellstride
