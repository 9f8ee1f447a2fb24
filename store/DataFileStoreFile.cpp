// Moving the whole store between the data file and memory, in one sequential
// pass each way: header, application info block, auxiliary info block, records.

#include "DataFileStore.h"

#include "platform/core/MemoryTuning.h"
#include "platform/core/Utf8.h"
#include "store/ResultCodes.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace fellstride {
namespace {

// nullptr when out of memory.
std::shared_ptr<std::uint8_t[]> AllocateFileBytes(std::size_t size) {
    try {
        return std::shared_ptr<std::uint8_t[]>(new std::uint8_t[size]);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

constexpr std::uint32_t kMaxDataSize = FileRecordHeader::kMaxEntrySize - FileRecordHeader::kSize;
// A run of unchanged entries is written in pieces no larger than this and one entry.
constexpr std::ptrdiff_t kMaxRunBytes = std::ptrdiff_t{1} << 30;

struct AttributeBit {
    std::uint16_t fileBit;
    std::uint32_t flag;
};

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

bool EntryFits(const FileRecordHeader& header) {
    return header.entrySize >= FileRecordHeader::kSize &&
           header.entrySize <= FileRecordHeader::kMaxEntrySize &&
           header.dataOffset == FileRecordHeader::kSize;
}

} // namespace

int DataFileStore::Load() {
    m_records.Clear();
    m_categories.reset();
    m_dBInfo.reset();
    m_appInfo.reset();
    m_auxInfo.reset();
    m_dirty = false;
    m_lastFileError = {};
    if (const int names = CheckNames(); names != kOk) {
        return names;
    }
    if (m_filePath.empty()) {
        return kErrNoFilePath;
    }
    if (!m_reader.Open(ToUtf8(m_filePath))) {
        m_lastFileError = m_reader.LastError();
        return kErrNewDatabase;
    }
    const int result = ReadFile();
    m_lastFileError = m_reader.LastError();
    m_reader.Close();
    m_dirty = false;
    return result == kOk ? ExtractCategories() : result;
}

int DataFileStore::Save(const ReplaceGuard* guard) {
    if (const int compacted = CompactCategories(); compacted != kOk) {
        return compacted;
    }
    m_lastFileError = {};
    if (!m_dirty) {
        return kOk;
    }
    if (const int names = CheckNames(); names != kOk) {
        return names;
    }
    if (m_filePath.empty()) {
        return kErrWriteFailed;
    }
    // Every save writes the file whole, beside the old one until it is complete.
    if (!m_writer.Begin(ToUtf8(m_filePath))) {
        m_lastFileError = m_writer.LastError();
        return kErrWriteFailed;
    }
    // Without a header there is no log to write; the file stays as it is.
    if (!m_dBInfo) {
        m_writer.Abort();
        return kErrNoHeader;
    }
    int result = WriteFile();
    if (result == kOk && !m_writer.Commit(guard)) {
        m_lastFileError = m_writer.LastError();
        // In place, only not confirmed by the disk: saved, with a note.
        result = m_lastFileError.step == FileStep::FolderSync ? kOk : kErrWriteFailed;
    } else if (result != kOk) {
        m_lastFileError = m_writer.LastError();
    }
    // Drops the temporary file of a failed save; after a commit there is none.
    m_writer.Abort();
    if (result == kOk) {
        m_dirty = false;
    }
    return result;
}

int DataFileStore::ReadInData(void* buffer, std::uint32_t count) {
    if (count == 0) {
        return kOk;
    }
    std::size_t got = 0;
    if (m_reader.Read(buffer, count, got) != PosixFileReader::Result::Ok) {
        return kErrReadFailed;
    }
    if (got == count) {
        return kOk;
    }
    return got == 0 ? kErrEndOfFile : kErrShortRead;
}

int DataFileStore::WriteOutData(const void* buffer, std::uint32_t count) {
    return m_writer.Write(buffer, count) ? kOk : kErrWriteFailed;
}

int DataFileStore::ReadFile() {
    m_dBInfo.reset(new (std::nothrow) DatabaseHeader());
    if (!m_dBInfo) {
        return kErrOutOfMemory;
    }
    int result = ReadInData(m_dBInfo->Bytes(), DatabaseHeader::kSize);
    if (result == kErrEndOfFile) {
        return kOk;
    }
    if (result != kOk) {
        return kErrHeaderRead;
    }
    result = ReadInfoBlock(m_dBInfo->GetAppInfoSize(), m_appInfo, kErrAppInfoRead);
    if (result == kOk) {
        result = ReadInfoBlock(m_dBInfo->GetAuxInfoSize(), m_auxInfo, kErrAuxInfoRead);
    }
    return result == kOk ? ReadRecords() : result;
}

// A block is checked against the rest of the file before anything is allocated
// for it, and against its own header before it is kept.
int DataFileStore::ReadInfoBlock(std::uint32_t size, std::unique_ptr<InfoBlock>& target,
                                 int failCode) {
    if (size == 0) {
        return kOk;
    }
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
    target = std::move(block);
    return kOk;
}

// The entries are read in one go into one block that the records then refer
// to, so loading copies no record's bytes. The block holds at most what the
// announced entries can fill, and a result code is chosen as if each entry had
// been read on its own.
int DataFileStore::ReadRecords() {
    const std::uint32_t announced = m_dBInfo->GetNumRecords();
    if (announced == 0) {
        return kOk;
    }
    const std::uint64_t room = std::min<std::uint64_t>(
        m_reader.Remaining(), std::uint64_t{announced} * FileRecordHeader::kMaxEntrySize);
    std::shared_ptr<std::uint8_t[]> owned = AllocateFileBytes(room);
    std::uint8_t* block = owned ? m_records.KeepFileBytes(std::move(owned)) : nullptr;
    if (block == nullptr) {
        return kErrOutOfMemory;
    }
    PopulateForWriting(block, room);
    std::size_t got = 0;
    const bool readFailed = m_reader.Read(block, room, got) != PosixFileReader::Result::Ok;
    m_records.ReserveRecords(std::min<std::uint64_t>(announced, got / FileRecordHeader::kSize));
    std::size_t at = 0;
    std::uint32_t parsed = 0;
    while (static_cast<std::uint32_t>(m_records.RecordCount()) < announced) {
        if (got - at < FileRecordHeader::kSize) {
            return kErrRecordHeaderRead;
        }
        FileRecordHeader header = FileRecordHeader::Decode(block + at);
        if (!EntryFits(header)) {
            return kErrSizeOutOfRange;
        }
        // The stored data length is not consulted: the entry size rules.
        header.dataLength = header.entrySize - FileRecordHeader::kSize;
        at += FileRecordHeader::kSize;
        const std::size_t left = got - at;
        if (left < header.dataLength) {
            return readFailed ? kErrReadFailed : left == 0 ? kErrEndOfFile : kErrShortRead;
        }
        AddFileRecord(header, block + at);
        at += header.dataLength;
        ++parsed;
    }
    // A record that found no room was parsed but not kept, and the count of
    // entries would then no longer say where the records stand.
    if (parsed == announced) {
        m_records.KeepRecordsAsRead(announced);
    }
    return kOk;
}

void DataFileStore::AddFileRecord(const FileRecordHeader& header, std::uint8_t* data) {
    RawRecord* record = m_records.NewRecord();
    if (record == nullptr) {
        return;
    }
    record->SetDataView(header.dataLength, data);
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
    (void)m_records.AddOwnedRecord(record);
    m_dirty = true;
}

int DataFileStore::WriteFile() {
    const std::uint32_t appSize = m_appInfo ? m_appInfo->HeldSize() : 0;
    const std::uint32_t auxSize = m_auxInfo ? m_auxInfo->HeldSize() : 0;
    m_dBInfo->SetNumRecords(static_cast<std::uint32_t>(m_records.RecordCount()));
    m_dBInfo->SetAppInfoSize(appSize);
    m_dBInfo->SetAuxInfoSize(auxSize);
    if (WriteOutData(m_dBInfo->Bytes(), DatabaseHeader::kSize) != kOk ||
        (m_appInfo && WriteOutData(m_appInfo->Bytes(), appSize) != kOk) ||
        (m_auxInfo && WriteOutData(m_auxInfo->Bytes(), auxSize) != kOk)) {
        return kErrWriteFailed;
    }
    UnchangedRun run;
    for (int slot = 0; slot < m_records.HighWater(); ++slot) {
        const RawRecord* record = m_records.SlotAt(slot);
        if (record != nullptr && WriteRecord(*record, run) != kOk) {
            return kErrWriteFailed;
        }
    }
    return WriteRun(run);
}

// A record read from the file that nothing has changed still stands in the
// kept file bytes behind a header with the same bytes as the one it would get:
// such records are written from there, a run of neighbours in one piece.
int DataFileStore::WriteRecord(const RawRecord& record, UnchangedRun& run) {
    if (record.GetDataSize() > kMaxDataSize) {
        return kErrWriteFailed;
    }
    FileRecordHeader header;
    header.entrySize = FileRecordHeader::kSize + record.GetDataSize();
    header.tag = FileRecordHeader::kTag;
    header.dataOffset = FileRecordHeader::kSize;
    header.recordId = record.GetId();
    header.attributes = FileAttributes(record);
    header.category = static_cast<std::uint32_t>(record.GetCategory());
    header.dataLength = record.GetDataSize();
    std::uint8_t headerBytes[FileRecordHeader::kSize];
    header.Encode(headerBytes);
    if (record.IsDataView()) {
        const std::uint8_t* entry = record.GetDataPtr() - FileRecordHeader::kSize;
        if (std::memcmp(entry, headerBytes, FileRecordHeader::kSize) == 0) {
            if (entry != run.end || run.end - run.begin > kMaxRunBytes) {
                if (WriteRun(run) != kOk) {
                    return kErrWriteFailed;
                }
                run.begin = entry;
            }
            run.end = entry + header.entrySize;
            return kOk;
        }
    }
    if (WriteRun(run) != kOk || WriteOutData(headerBytes, FileRecordHeader::kSize) != kOk) {
        return kErrWriteFailed;
    }
    return WriteOutData(record.GetDataPtr(), record.GetDataSize());
}

int DataFileStore::WriteRun(UnchangedRun& run) {
    const UnchangedRun written = run;
    run = UnchangedRun{};
    const auto size = static_cast<std::uint32_t>(written.end - written.begin);
    return size == 0 ? kOk : WriteOutData(written.begin, size);
}

} // namespace fellstride
