// Opening, creating and saving the log.

#include "ui/CMainView.h"

#include "model/AppInfoBlock.h"
#include "model/SettingsStore.h"
#include "platform/qt/Prompts.h"
#include "store/CPcMgr.h"
#include "store/ResultCodes.h"
#include "ui/CLogListCtrl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cstring>

namespace fellstride {

namespace {

constexpr char16_t kDbName[] = u"FellstrideDB";
constexpr std::uint32_t kTypeData = 0x44415441;    // 'DATA'
constexpr std::uint32_t kCreatorZelk = 0x5A656C6B; // 'Zelk'

QString AppTitle() {
    return QStringLiteral("FellstridePPC");
}

AppInfoBlock* ProgramPartOf(CPcMgr& store) {
    return reinterpret_cast<AppInfoBlock*>(store.GetAppInfoDataPtr());
}

} // namespace

QString ProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/FellstridePPC");
}

QString DataFilePath(const QString& dataFile) {
    if (QDir::isAbsolutePath(dataFile)) {
        return dataFile;
    }
    return QDir::cleanPath(ProgramDataFolder() + QLatin1Char('/') + dataFile);
}

bool CMainView::LockDataFile(const QString& path) {
    if (QFileInfo(path).absolutePath() == QDir::cleanPath(ProgramDataFolder())) {
        QDir().mkpath(ProgramDataFolder());
    }
    m_pLock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Only a lock of a program that is still running counts, however old.
    m_pLock->setStaleLockTime(0);
    if (m_pLock->tryLock(0)) {
        return true;
    }
    const bool heldByOther = m_pLock->error() == QLockFile::LockFailedError;
    // A lock that cannot be made at all (its folder is missing) protects
    // nothing: the save will fail and say so.
    m_pLock.reset();
    if (!heldByOther) {
        return true;
    }
    AppPrompts().Message(this,
                         QStringLiteral("The data file \"%1\" is already open in another "
                                        "Fellstride window.  Use that window, or close it "
                                        "and start the program again.")
                             .arg(QDir::toNativeSeparators(path)),
                         AppTitle(), Prompts::Icon::Warning, Prompts::Buttons::Ok);
    return false;
}

// Makes the store's program part usable; false when the file has none (or one
// too short to be this program's).
bool CMainView::AttachProgramPart() {
    if (m_pStore->GetAppInfoDataSize() < kAppInfoBlockSize) {
        return false;
    }
    m_pAppInfo = ProgramPartOf(*m_pStore);
    SwapAppInfoByteOrder(*m_pAppInfo);
    return true;
}

// A new log in memory with the default lists and the category "Untitled";
// false when the store gave no category manager.
bool CMainView::CreateLogInMemory() {
    InfoBlockDesc desc;
    std::strcpy(desc.name, "FellstrideDB");
    m_pStore->SetAppInfo(desc);
    const AppInfoBlock defaults = MakeDefaultAppInfo();
    m_pStore->SetAppInfoData(kAppInfoBlockSize, reinterpret_cast<const std::uint8_t*>(&defaults));
    m_pStore->ExtractCategories();
    CPCategoryMgr* categories = m_pStore->GetCategoryMgr();
    if (categories == nullptr) {
        ShowProgramError(1004);
        return false;
    }
    categories->RemoveAll();
    Category untitled;
    untitled.SetName(u"Untitled");
    untitled.SetIndex(0);
    untitled.SetId(0);
    categories->Add(untitled);
    m_pAppInfo = ProgramPartOf(*m_pStore);
    return true;
}

bool CMainView::OpenLog() {
    QString path;
    CommitChanges(&path, false);
    if (m_szDataFile.isEmpty()) {
        ShowProgramError(1010);
        CreateSummary();
        return true;
    }
    const QString fullPath = DataFilePath(m_szDataFile);
    if (!LockDataFile(fullPath)) {
        return false;
    }
    if (m_pStore) {
        m_pStore->Close();
    }
    const bool fileExisted = QFileInfo::exists(fullPath);
    m_pStore = std::make_unique<CPcMgr>(nullptr, 0, kDbName, fullPath.toStdU16String(), u"",
                                        CPcMgr::kSyncDoNothing);
    m_pStore->SetSyncType(CPcMgr::kSyncSlow);
    m_pStore->OpenStore();
    m_pStore->SetAppInfoSupported(true);
    m_pStore->SetCategoriesSupported(true);
    const int result = m_pStore->PreAppInfoSync();
    if (result == kErrNewDatabase) {
        m_pStore->SetDBInfo(kDbName, 8, kTypeData, kCreatorZelk, 1, 0, 0, 0, 0);
    }
    const bool created = !AttachProgramPart();
    if (created && !CreateLogInMemory()) {
        CreateSummary();
        return true;
    }
    // A file that was there but not read whole, or not a log at all, must not
    // vanish under the first save.
    m_bKeepOriginal = fileExisted && (created || (result != kOk && result != kErrNewDatabase));
    CreateSummary();
    BuildColumns();
    FillLogList();
    CommitChanges(&path, false);
    if (created) {
        AppPrompts().Message(
            this,
            QStringLiteral("A data file was not found, so a new one has been created for you.  "
                           "Your log data will be stored in the file %1.")
                .arg(QDir::toNativeSeparators(fullPath)),
            QStringLiteral("Created New File"), Prompts::Icon::Information, Prompts::Buttons::Ok);
    }
    SetViewMode(m_nStartMode);
    return true;
}

void CMainView::CommitChanges(QString* pathOut, bool changed) {
    if (changed || m_bModified) {
        m_bModified = true;
        OnFileSave();
    }
    m_szDataFile = QString::fromStdU16String(m_settings.ReadSettingString(SettingId::DataFile));
    if (pathOut != nullptr) {
        *pathOut = m_szDataFile;
    }
    std::uint32_t count = 0;
    if (m_pStore) {
        m_pStore->GetRecordCount(count);
    }
    QString title = QStringLiteral("%1 - (%2)").arg(QStringLiteral("Fellstride")).arg(count);
    if (m_bModified) {
        title += QStringLiteral(" (*)");
    }
    window()->setWindowTitle(title);
}

bool CMainView::KeepUnreadableOriginal() {
    const QString original = QString::fromStdU16String(m_pStore->GetFilePath());
    if (!QFileInfo::exists(original)) {
        return true;
    }
    const QString kept = original + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::copy(original, kept)) {
        return false;
    }
    AppPrompts().Message(
        this,
        QStringLiteral("The data file could not be read completely, so the "
                       "original has been kept as:\n\"%1\"\nYour log is now "
                       "saved to \"%2\".")
            .arg(QDir::toNativeSeparators(kept), QDir::toNativeSeparators(original)),
        AppTitle(), Prompts::Icon::Information, Prompts::Buttons::Ok);
    return true;
}

void CMainView::ShowSaveError() {
    const QString path =
        DataFilePath(QString::fromStdU16String(m_settings.ReadSettingString(SettingId::DataFile)));
    AppPrompts().Message(this,
                         QStringLiteral("Unable to save the file to the destination:\n\"%1\"\n"
                                        "The destination folder may not exist, or the file is "
                                        "write protected.")
                             .arg(QDir::toNativeSeparators(path)),
                         QStringLiteral("Error"), Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

bool CMainView::OnFileSave() {
    if (!HasLog()) {
        return false;
    }
    if (m_bKeepOriginal) {
        if (!KeepUnreadableOriginal()) {
            ShowSaveError();
            return false;
        }
        m_bKeepOriginal = false;
    }
    if (QFileInfo(QString::fromStdU16String(m_pStore->GetFilePath())).absolutePath() ==
        QDir::cleanPath(ProgramDataFolder())) {
        QDir().mkpath(ProgramDataFolder());
    }
    SwapAppInfoByteOrder(*m_pAppInfo);
    m_pStore->GetCategoryMgr()->SetDirty(true);
    m_pStore->PostAppInfoSync();
    const int result = m_pStore->PostSync(0);
    // Back to memory order before any message lets the screens repaint.
    SwapAppInfoByteOrder(*m_pAppInfo);
    if (result != kOk) {
        ShowSaveError();
        return false;
    }
    m_bModified = false;
    return true;
}

} // namespace fellstride
