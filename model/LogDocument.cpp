// Opening, creating and saving the log.

#include "model/LogDocument.h"

#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <cstring>

namespace fellstride {
namespace {

constexpr char16_t kDatabaseName[] = u"FellstrideDB";
constexpr char kDatabaseName8[] = "FellstrideDB";
constexpr std::uint16_t kHeaderFlags = 8;
constexpr std::uint16_t kHeaderVersion = 1;
constexpr std::uint32_t kTypeData = 0x44415441;    // "DATA"
constexpr std::uint32_t kCreatorZelk = 0x5A656C6B; // "Zelk"

} // namespace

LogResult LogResult::Failure(int code, UserText what) {
    LogResult result;
    result.code = code;
    result.message = FS_TR("LogDocument", "%1: %2.").Arg(std::move(what)).Arg(ResultCodeText(code));
    return result;
}

LogDocument::LogDocument() : m_appInfo(MakeDefaultAppInfo()) {}

LogDocument::~LogDocument() = default;

LogResult LogDocument::Load(std::u16string_view path) {
    m_store = std::make_unique<DataFileStore>(path, kDatabaseName);
    m_loadResult = m_store->Load();
    ReadProgramBlock();
    RememberDiskState(RecordSnapshot::JustRead(*m_store), m_store->ReadStamp());
    m_readLinks = m_store->ReadLinkCount();
    if (m_hasProgramBlock && !HasCategories()) {
        // A file cut short keeps its lists; its category table is read from
        // them so that the records that did load can be used and saved. A table
        // that still cannot be read leaves the log unusable, which IsUsable says.
        (void)m_store->ExtractCategories();
    }
    if (m_loadResult == kOk) {
        return LogResult::Success();
    }
    return LogResult::Failure(m_loadResult,
                              FS_TR("LogDocument", "The data file could not be read completely"));
}

// A part shorter than a block, from a damaged file, is stored again at full
// size so that every save writes a whole block.
void LogDocument::ReadProgramBlock() {
    m_hasProgramBlock = false;
    m_appInfo = MakeDefaultAppInfo();
    const std::uint8_t* part = m_store->GetAppInfoDataPtr();
    if (part == nullptr) {
        return;
    }
    const AppInfoBlock block = DecodeAppInfo(part, m_store->GetAppInfoDataSize());
    if (m_store->GetAppInfoDataSize() < kAppInfoBlockSize) {
        const AppInfoBytes padded = EncodeAppInfo(block);
        if (m_store->SetAppInfoData(kAppInfoBlockSize, padded.data()) != kOk) {
            return;
        }
    }
    m_appInfo = block;
    m_hasProgramBlock = true;
}

LogResult LogDocument::CreateNewContent() {
    const UserText failed = FS_TR("LogDocument", "A new log could not be created");
    if (!m_store) {
        return LogResult::Failure(kErrNoFilePath, failed);
    }
    int result = m_store->SetDBInfo(kDatabaseName, kHeaderFlags, kTypeData, kCreatorZelk,
                                    kHeaderVersion, 0, 0, 0, 0);
    InfoBlockDesc desc;
    std::memcpy(desc.name, kDatabaseName8, sizeof kDatabaseName8);
    if (result == kOk) {
        result = m_store->SetAppInfo(desc);
    }
    const AppInfoBlock defaults = MakeDefaultAppInfo();
    const AppInfoBytes bytes = EncodeAppInfo(defaults);
    if (result == kOk) {
        result = m_store->SetAppInfoData(kAppInfoBlockSize, bytes.data());
    }
    if (result == kOk) {
        result = m_store->ExtractCategories();
    }
    if (result != kOk) {
        return LogResult::Failure(result, failed);
    }
    CategoryTable* categories = m_store->Categories();
    categories->RemoveAll();
    Category untitled;
    result = untitled.SetName(u"Untitled");
    untitled.SetIndex(0);
    untitled.SetId(0);
    if (result == kOk) {
        result = categories->Add(untitled);
    }
    if (result != kOk) {
        return LogResult::Failure(result, failed);
    }
    m_appInfo = defaults;
    m_hasProgramBlock = true;
    return LogResult::Success();
}

LogResult LogDocument::Save(const std::string& keepOtherAs) {
    const UserText failed = FS_TR("LogDocument", "The log could not be saved");
    if (!m_store) {
        return LogResult::Failure(kErrNoFilePath, failed);
    }
    std::uint8_t* part = m_store->GetAppInfoDataPtr();
    if (part == nullptr || m_store->GetAppInfoDataSize() < kAppInfoBlockSize) {
        return LogResult::Failure(kErrNoAppInfoData, failed);
    }
    // Only the block's own bytes are written: whatever a foreign file holds
    // behind them stays as it was read.
    const AppInfoBytes bytes = EncodeAppInfo(m_appInfo);
    std::memcpy(part, bytes.data(), bytes.size());
    // A changed table is written into the block and makes the store write the
    // file: every save writes it, as a save as must even for an unchanged log.
    if (CategoryTable* categories = m_store->Categories()) {
        categories->SetDirty(true);
    }
    m_displaced.clear();
    const ReplaceGuard guard{m_diskStamp, keepOtherAs};
    const int result = m_store->Save(&guard);
    if (result != kOk) {
        return LogResult::Failure(result, failed);
    }
    NoteSaved();
    return LogResult::Success();
}

// The stamp is the written file's own: another version renamed over it a
// moment later is never taken for it.
void LogDocument::NoteSaved() {
    const Replacement& done = m_store->LastReplacement();
    m_displaced = done.displaced;
    m_replacedAfterSave = done.replacedSince;
    if (done.replacedSince || !done.displaced.empty()) {
        // Another version grew from the one before this save, which stays the
        // common ground until that version is merged.
        m_diskStamp = done.written;
    } else {
        RememberDiskState(RecordSnapshot(*m_store), done.written);
    }
}

LogResult LogDocument::SaveAs(std::u16string_view path) {
    if (!m_store) {
        return LogResult::Failure(kErrNoFilePath,
                                  FS_TR("LogDocument", "The log could not be saved"));
    }
    const std::u16string previous = m_store->GetFilePath();
    m_store->SetFilePath(path);
    // Whatever is at path is replaced: the user chose it.
    const FileStamp there = LookAtStamp(ToUtf8(path)).value_or(FileStamp{});
    const FileStamp before = m_diskStamp;
    m_diskStamp = there;
    LogResult saved = Save();
    if (!saved.Ok()) {
        m_store->SetFilePath(previous);
        m_diskStamp = before;
    }
    return saved;
}

bool LogDocument::IsUsable() const {
    return m_store != nullptr && m_hasProgramBlock && HasCategories();
}

bool LogDocument::WasReadInPart() const {
    return m_loadResult != kOk && m_loadResult != kErrNewDatabase;
}

FileError LogDocument::LastFileError() const {
    return m_store ? m_store->GetLastFileError() : FileError{};
}

bool LogDocument::CouldNotReadFile() const {
    const FileError failure = LastFileError();
    return m_loadResult != kOk && failure.Failed() && failure.kind != FileKind::Missing;
}

int LogDocument::RemoveLeftoverTemporaries() {
    return m_store ? m_store->RemoveLeftoverTemporaries() : 0;
}

std::u16string LogDocument::FilePath() const {
    return m_store ? m_store->GetFilePath() : std::u16string();
}

int LogDocument::RecordCount() const {
    return m_store ? m_store->Records().RecordCount() : 0;
}

} // namespace fellstride
