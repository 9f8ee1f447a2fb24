// Moving the whole store between the data file and memory, in one sequential
// pass each way: header, application info block, auxiliary info block, records.

#include "CPcMgr.h"

#include "store/ResultCodes.h"

#include <new>

namespace fellstride {
namespace {

// The largest data an entry may carry once its header is taken off. ReadRecords allocates a single
// buffer of this size for all records.
constexpr std::uint32_t kMaxDataSize = FileRecordHeader::kMaxEntrySize - FileRecordHeader::kSize;

struct AttributeBit {
    std::uint16_t fileBit;
    std::uint32_t flag;
};

// Maps each file attribute bit to its record flag in both directions, so reading and writing stay
// in step. The private bit is handled apart because it is not a flag.
constexpr AttributeBit kAttributeBits[] = {
    {FileRecordHeader::kFileModified, RawRecord::AttrModified},
    {FileRecordHeader::kFileDeleted, RawRecord::AttrDelete},
    {FileRecordHeader::kFileArchived, RawRecord::AttrArchive},
    {FileRecordHeader::kFileNew, RawRecord::AttrNew},
};

std::uint16_t FileAttributes(const RawRecord& record) {
    std::uint16_t bits = record.IsPrivate() ? FileRecordHeader::kFilePrivate : 0;
    for (const AttributeBit& bit : kAttributeBits) {
        if ((record.GetAttributes() & bit.flag) != 0) {
            bits = static_cast<std::uint16_t>(bits | bit.fileBit);
        }
    }
    return bits;
}

// An entry is accepted only when its size covers at least a header and stays within the maximum,
// and its data starts straight after the header. Anything else stops the read.
bool EntryFits(const FileRecordHeader& header) {
    return header.entrySize >= FileRecordHeader::kSize &&
           header.entrySize <= FileRecordHeader::kMaxEntrySize &&
           header.dataOffset == FileRecordHeader::kSize;
}

} // namespace

int CPcMgr::RetrieveDB() {
    // Cleared both before and after the read: adding file records marks the store dirty, yet what
    // was just read matches the file.
    m_bDirty = false;
    if (m_szFilePath.empty()) {
        return kErrNoFilePath;
    }
    if (!m_reader.IsOpen()) {
        // No handle means Open in read mode did not succeed. PreSync turns this into a new
        // database for fast and slow syncs.
        return kErrNoFileHandle;
    }
    const int result = ReadFile();
    // The reader's error is taken before CloseDB closes the reader.
    m_lastFileError = m_reader.LastError();
    (void)CloseDB(); // closing always answers 0
    m_bDirty = false;
    return result;
}

int CPcMgr::StoreDB(int clearAttributes) {
    // When records, header and categories are all unchanged, no file is opened or written.
    if (!m_bDirty && !(m_pCatMgr && m_pCatMgr->IsDirty())) {
        return kOk;
    }
    const int names = CheckNames();
    if (names != kOk) {
        return names;
    }
    m_lastFileError = {};
    // OpenDB chooses the open by sync mode. A mode that reads or does nothing leaves the writer
    // closed, which counts as a write failure here.
    if (OpenDB() != kOk || !m_writer.IsOpen()) {
        (void)CloseDB(); // closing always answers 0
        return kErrWriteFailed;
    }
    // Without a header there is no log to write; the file stays as it is.
    if (!m_pDBInfo) {
        (void)CloseDB(); // closing always answers 0, and drops the unwritten file
        return kErrNoHeader;
    }
    int result = WriteFile(clearAttributes);
    // Only a commit replaces the file. On any error CloseDB aborts the write.
    if (result == kOk && !m_writer.Commit()) {
        result = kErrWriteFailed;
    }
    if (result != kOk) {
        m_lastFileError = m_writer.LastError();
    }
    (void)CloseDB(); // closing always answers 0
    if (result == kOk) {
        // After a failure the store stays dirty, so the next PostSync tries again.
        m_bDirty = false;
    }
    return result;
}

int CPcMgr::ReadInData(void* buffer, std::uint32_t count) {
    if (count == 0) {
        return kOk;
    }
    std::size_t got = 0;
    // Getting nothing is reported as end of file, and getting part as a short read. Example:
    // asking for 16 bytes with 10 left gives kErrShortRead.
    if (m_reader.Read(buffer, count, got) != PosixFileReader::Result::Ok) {
        return kErrReadFailed;
    }
    if (got == count) {
        return kOk;
    }
    return got == 0 ? kErrEndOfFile : kErrShortRead;
}

int CPcMgr::WriteOutData(const void* buffer, std::uint32_t count) {
    return m_writer.Write(buffer, count) ? kOk : kErrWriteFailed;
}

int CPcMgr::CreateDBInfo() {
    m_pDBInfo.reset(new (std::nothrow) DBInfo());
    return m_pDBInfo ? kOk : kErrOutOfMemory;
}

int CPcMgr::ReadFile() {
    int result = CreateDBInfo();
    if (result != kOk) {
        return result;
    }
    result = ReadInData(m_pDBInfo->Bytes(), DBInfo::kSize);
    // A file with no bytes is not an error: the store keeps a fresh header and has no blocks or
    // records.
    if (result == kErrEndOfFile) {
        return kOk;
    }
    if (result != kOk) {
        return kErrHeaderRead;
    }
    // App info comes before aux info, in file order. Each size comes from the header, and 0 means
    // the block is absent.
    result = ReadInfoBlock(m_pDBInfo->GetAppInfoSize(), m_pAppInfo, kErrAppInfoRead);
    if (result == kOk) {
        result = ReadInfoBlock(m_pDBInfo->GetAuxInfoSize(), m_pAuxInfo, kErrAuxInfoRead);
    }
    return result == kOk ? ReadRecords() : result;
}

// A block is checked against the rest of the file before anything is allocated
// for it, and against its own header before it is kept.
int CPcMgr::ReadInfoBlock(std::uint32_t size, std::unique_ptr<InfoBlock>& target, int failCode) {
    if (size == 0) {
        return kOk;
    }
    // The size is checked against the bytes left before allocating, so a header claiming a large
    // size cannot force a large allocation.
    if (size > m_reader.Remaining()) {
        return failCode;
    }
    if (size < InfoBlock::kHeaderSize) {
        return kErrSizeOutOfRange;
    }
    auto block = InfoBlock::Allocate(size);
    if (!block || ReadInData(block->Bytes(), size) != kOk) {
        return failCode;
    }
    if (!block->IsConsistent()) {
        return kErrSizeOutOfRange;
    }
    // The target is replaced only by a block that read whole and passed its check; on failure it
    // keeps what it held.
    target = std::move(block);
    return kOk;
}

int CPcMgr::ReadRecords() {
    std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[kMaxDataSize]);
    if (!data) {
        return kErrOutOfMemory;
    }
    const std::uint32_t announced = m_pDBInfo->GetNumRecords();
    std::uint8_t headerBytes[FileRecordHeader::kSize];
    // Counted by the records held rather than by entries read, so the loop ends once the store
    // holds as many records as the header announced.
    while (static_cast<std::uint32_t>(RecordCount()) < announced) {
        if (ReadInData(headerBytes, FileRecordHeader::kSize) != kOk) {
            return kErrRecordHeaderRead;
        }
        FileRecordHeader header = FileRecordHeader::Decode(headerBytes);
        if (!EntryFits(header)) {
            return kErrSizeOutOfRange;
        }
        // The stored data length is not consulted: the entry size rules.
        header.dataLength = header.entrySize - FileRecordHeader::kSize;
        const int result = ReadInData(data.get(), header.dataLength);
        if (result != kOk) {
            return result;
        }
        // The same data buffer is reused for every entry.
        AddFileRecord(header, data.get());
    }
    return kOk;
}

void CPcMgr::AddFileRecord(const FileRecordHeader& header, const std::uint8_t* data) {
    std::unique_ptr<RawRecord> record(new (std::nothrow) RawRecord());
    // A record that cannot be built is skipped without an error.
    if (!record || record->SetData(header.dataLength, data) != kOk) {
        return;
    }
    record->SetId(header.recordId);
    record->SetCategory(static_cast<int>(header.category));
    std::uint32_t flags = 0;
    for (const AttributeBit& bit : kAttributeBits) {
        if ((header.attributes & bit.fileBit) != 0) {
            flags |= bit.flag;
        }
    }
    record->SetAttributes(flags);
    record->SetPrivate((header.attributes & FileRecordHeader::kFilePrivate) != 0);
    // A record that finds no room leaves the count short, and the reader then
    // stops with 4383 at the end of the file.
    (void)AddOwnedRecord(std::move(record));
    // Each record read marks the store dirty; RetrieveDB clears it afterwards.
    m_bDirty = true;
}

int CPcMgr::WriteFile(int clearAttributes) {
    const std::uint32_t appSize = m_pAppInfo ? m_pAppInfo->HeldSize() : 0;
    const std::uint32_t auxSize = m_pAuxInfo ? m_pAuxInfo->HeldSize() : 0;
    // The header's count and block sizes are set from memory before it is written, so they match
    // what follows in the file.
    m_pDBInfo->SetNumRecords(static_cast<std::uint32_t>(RecordCount()));
    m_pDBInfo->SetAppInfoSize(appSize);
    m_pDBInfo->SetAuxInfoSize(auxSize);
    if (WriteOutData(m_pDBInfo->Bytes(), DBInfo::kSize) != kOk ||
        (m_pAppInfo && WriteOutData(m_pAppInfo->Bytes(), appSize) != kOk) ||
        (m_pAuxInfo && WriteOutData(m_pAuxInfo->Bytes(), auxSize) != kOk)) {
        return kErrWriteFailed;
    }
    // Records go out in slot order with empty slots skipped, the order in which a read into an
    // empty store adds them back.
    for (int slot = 0; slot < HighWater(); ++slot) {
        const RawRecord* record = SlotAt(slot);
        if (record != nullptr && WriteRecord(*record, clearAttributes) != kOk) {
            return kErrWriteFailed;
        }
    }
    return kOk;
}

int CPcMgr::WriteRecord(const RawRecord& record, int clearAttributes) {
    // A record too large for an entry fails the whole write rather than being cut short.
    if (record.GetDataSize() > kMaxDataSize) {
        return kErrWriteFailed;
    }
    FileRecordHeader header;
    // Example: 40 bytes of data give an entry size of kSize + 40, which EntryFits accepts on the
    // next read as long as it stays within the maximum.
    header.entrySize = FileRecordHeader::kSize + record.GetDataSize();
    header.tag = FileRecordHeader::kTag;
    header.dataOffset = FileRecordHeader::kSize;
    header.recordId = record.GetId();
    // Any nonzero clearAttributes writes zero attributes, the private bit included.
    header.attributes = clearAttributes == 0 ? FileAttributes(record) : 0;
    header.category = static_cast<std::uint32_t>(record.GetCategory());
    header.dataLength = record.GetDataSize();
    std::uint8_t headerBytes[FileRecordHeader::kSize];
    header.Encode(headerBytes);
    if (WriteOutData(headerBytes, FileRecordHeader::kSize) != kOk) {
        return kErrWriteFailed;
    }
    return WriteOutData(record.GetDataPtr(), record.GetDataSize());
}

} // namespace fellstride
