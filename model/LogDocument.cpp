// Opening, creating and saving the log.

#include "model/LogDocument.h"

#include "store/CPcMgr.h"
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

std::unique_ptr<CPcMgr> MakeStore(std::u16string_view path) {
    auto store = std::make_unique<CPcMgr>(0, kDatabaseName, path, u"", CPcMgr::kSyncDoNothing);
    // Setting the sync mode always answers 0.
    (void)store->SetSyncType(CPcMgr::kSyncSlow);
    // A file that cannot be opened shows up again, as 4387, when it is read.
    (void)store->OpenStore();
    store->SetAppInfoSupported(true);
    store->SetCategoriesSupported(true);
    return store;
}

} // namespace

LogResult LogResult::Failure(int code, std::u16string_view what) {
    LogResult result;
    result.code = code;
    result.message = std::u16string(what) + u": " + std::u16string(ResultCodeText(code)) + u".";
    return result;
}

LogDocument::LogDocument() : m_appInfo(MakeDefaultAppInfo()) {}

LogDocument::~LogDocument() {
    if (m_pStore) {
        // Closing always answers 0; nothing is saved here.
        (void)m_pStore->Close();
    }
}

LogResult LogDocument::Load(std::u16string_view path) {
    m_pStore = MakeStore(path);
    m_nLoadResult = m_pStore->PreAppInfoSync();
    ReadProgramBlock();
    RememberDiskState(RecordSnapshot::JustRead(*m_pStore));
    if (m_bHasProgramBlock && !HasCategories()) {
        // A file cut short keeps its lists; its category table is read from
        // them so that the records that did load can be used and saved. A table
        // that still cannot be read leaves the log unusable, which IsUsable says.
        (void)m_pStore->ExtractCategories();
    }
    if (m_nLoadResult == kOk) {
        return LogResult::Success();
    }
    return LogResult::Failure(m_nLoadResult, u"The data file could not be read completely");
}

// A part shorter than a block, from a damaged file, is stored again at full
// size so that every save writes a whole block.
void LogDocument::ReadProgramBlock() {
    m_bHasProgramBlock = false;
    m_appInfo = MakeDefaultAppInfo();
    const std::uint8_t* part = m_pStore->GetAppInfoDataPtr();
    if (part == nullptr) {
        return;
    }
    const AppInfoBlock block = DecodeAppInfo(part, m_pStore->GetAppInfoDataSize());
    if (m_pStore->GetAppInfoDataSize() < kAppInfoBlockSize) {
        const AppInfoBytes padded = EncodeAppInfo(block);
        if (m_pStore->SetAppInfoData(kAppInfoBlockSize, padded.data()) != kOk) {
            return;
        }
    }
    m_appInfo = block;
    m_bHasProgramBlock = true;
}

LogResult LogDocument::CreateNewContent() {
    constexpr std::u16string_view kFailed = u"A new log could not be created";
    if (!m_pStore) {
        return LogResult::Failure(kErrNoFilePath, kFailed);
    }
    int result = m_pStore->SetDBInfo(kDatabaseName, kHeaderFlags, kTypeData, kCreatorZelk,
                                     kHeaderVersion, 0, 0, 0, 0);
    InfoBlockDesc desc;
    std::memcpy(desc.name, kDatabaseName8, sizeof kDatabaseName8);
    if (result == kOk) {
        result = m_pStore->SetAppInfo(desc);
    }
    const AppInfoBlock defaults = MakeDefaultAppInfo();
    const AppInfoBytes bytes = EncodeAppInfo(defaults);
    if (result == kOk) {
        result = m_pStore->SetAppInfoData(kAppInfoBlockSize, bytes.data());
    }
    if (result == kOk) {
        result = m_pStore->ExtractCategories();
    }
    if (result != kOk) {
        return LogResult::Failure(result, kFailed);
    }
    CPCategoryMgr* categories = m_pStore->GetCategoryMgr();
    categories->RemoveAll();
    Category untitled;
    result = untitled.SetName(u"Untitled");
    untitled.SetIndex(0);
    untitled.SetId(0);
    if (result == kOk) {
        result = categories->Add(untitled);
    }
    if (result != kOk) {
        return LogResult::Failure(result, kFailed);
    }
    m_appInfo = defaults;
    m_bHasProgramBlock = true;
    return LogResult::Success();
}

LogResult LogDocument::Save() {
    constexpr std::u16string_view kFailed = u"The log could not be saved";
    if (!m_pStore) {
        return LogResult::Failure(kErrNoFilePath, kFailed);
    }
    std::uint8_t* part = m_pStore->GetAppInfoDataPtr();
    if (part == nullptr || m_pStore->GetAppInfoDataSize() < kAppInfoBlockSize) {
        return LogResult::Failure(kErrNoAppInfoData, kFailed);
    }
    // Only the block's own bytes are written: whatever a foreign file holds
    // behind them stays as it was read.
    const AppInfoBytes bytes = EncodeAppInfo(m_appInfo);
    std::memcpy(part, bytes.data(), bytes.size());
    if (CPCategoryMgr* categories = m_pStore->GetCategoryMgr()) {
        categories->SetDirty(true);
    }
    int result = m_pStore->PostAppInfoSync();
    if (result == kOk) {
        result = m_pStore->PostSync(0);
    }
    if (result == kOk) {
        RememberDiskState(RecordSnapshot(*m_pStore));
    }
    return result == kOk ? LogResult::Success() : LogResult::Failure(result, kFailed);
}

LogResult LogDocument::SaveAs(std::u16string_view path) {
    if (!m_pStore) {
        return LogResult::Failure(kErrNoFilePath, u"The log could not be saved");
    }
    const std::u16string previous = m_pStore->GetFilePath();
    m_pStore->SetFilePath(path);
    LogResult saved = Save();
    if (!saved.Ok()) {
        m_pStore->SetFilePath(previous);
    }
    return saved;
}

bool LogDocument::IsUsable() const {
    return m_pStore != nullptr && m_bHasProgramBlock && HasCategories();
}

bool LogDocument::WasReadInPart() const {
    return m_nLoadResult != kOk && m_nLoadResult != kErrNewDatabase;
}

FileError LogDocument::LastFileError() const {
    return m_pStore ? m_pStore->GetLastFileError() : FileError{};
}

bool LogDocument::CouldNotReadFile() const {
    const FileError failure = LastFileError();
    return m_nLoadResult != kOk && failure.Failed() && failure.kind != FileKind::Missing;
}

int LogDocument::RemoveLeftoverTemporaries() {
    return m_pStore ? m_pStore->RemoveLeftoverTemporaries() : 0;
}

std::u16string LogDocument::FilePath() const {
    return m_pStore ? m_pStore->GetFilePath() : std::u16string();
}

int LogDocument::RecordCount() const {
    if (!m_pStore) {
        return 0;
    }
    std::uint32_t count = 0;
    // Counting always answers 0.
    (void)m_pStore->GetRecordCount(count);
    return static_cast<int>(count);
}

} // namespace fellstride
