// Opening, creating and saving the log.

#include "ui/MainView.h"

#include "dialogs/ProgramError.h"
#include "model/SettingsStore.h"
#include "platform/core/BackupCopy.h"
#include "platform/core/FileError.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/QtText.h"
#include "res/ProgramErrors.h"
#include "ui/FilterCommands.h"
#include "ui/LogView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fellstride {

// Returns false only when LockDataFile refuses the file because it is open in another window. An
// empty setting, a refused retry and an unusable log all still return true with an empty list.
bool MainView::OpenLog() {
    ReadDataFileSetting();
    UpdateTitle();
    if (m_dataFile.isEmpty()) {
        ShowProgramError(res::kErrorInvalidDataFile);
        CreateSummary();
        FillLogList();
        return true;
    }
    QString fullPath;
    LoadOutcome outcome;
    // Each pass locks and reads again. A lock this window already holds on the same file passes at
    // once.
    for (;;) {
        fullPath = DataFilePath(m_dataFile);
        if (!LockDataFile(fullPath)) {
            return false;
        }
        outcome = LoadLog(fullPath);
        if (!outcome.readFailed) {
            break;
        }
        if (!RetryAfterReadFailure(fullPath)) {
            CreateSummary();
            FillLogList();
            UpdateTitle();
            return true;
        }
    }
    CreateSummary();
    // An unusable log gets no columns, file watching or start mode.
    if (!outcome.usable) {
        FillLogList();
        return true;
    }
    ShowLoadedLog(fullPath, outcome);
    SetViewMode(m_startMode);
    return true;
}

// The DataFile setting already names the new choice. previousSetting restores it whenever the
// switch is refused.
void MainView::OpenChosenDataFile(const QString& previousSetting) {
    // The open log is saved first; a save that fails keeps it open.
    SaveChanges(false);
    ReadDataFileSetting();
    const QString fullPath = DataFilePath(m_dataFile);
    const bool same = fullPath == QString::fromStdU16String(m_log.FilePath());
    // After SaveChanges, m_modified is still true only if the save failed. The old log then stays
    // open and the setting goes back.
    if (m_modified || m_dataFile.isEmpty() || (!same && !LockDataFile(fullPath))) {
        m_settings.Write(setting::DataFile, previousSetting.toStdU16String());
        ReadDataFileSetting();
        UpdateTitle();
        return;
    }
    // The same file is not reloaded; only the title and the list are redone.
    if (same) {
        UpdateTitle();
        FillLogList();
        return;
    }
    const LoadOutcome outcome = LoadLog(fullPath);
    // A read failure opens the log read-only. Its outcome is never usable, so the next check
    // returns.
    if (outcome.readFailed) {
        EnterReadOnly(QStringLiteral("it could not be read.  ") +
                      ToQString(DescribeFileError(m_log.LastFileError(),
                                                  QFile::encodeName(fullPath).toStdString())));
    }
    if (!outcome.usable) {
        UpdateTitle();
        FillLogList();
        return;
    }
    ShowLoadedLog(fullPath, outcome);
}

// m_modified is cleared before loading. m_keepOriginal and m_keptPath are set for the next save.
MainView::LoadOutcome MainView::LoadLog(const QString& fullPath) {
    LoadOutcome outcome;
    const QFileInfo file(fullPath);
    outcome.fileExisted = file.exists();
    // An empty file holds nothing to lose: it is a new log.
    const bool emptyFile = outcome.fileExisted && file.isFile() && file.size() == 0;
    m_modified = false;
    // A file read only in part keeps what was read; the original is kept
    // aside, with a message, before the first save replaces it.
    (void)m_log.Load(fullPath.toStdU16String());
    if (m_log.CouldNotReadFile()) {
        // The disk failed or the path is no file: no new log may take its place.
        outcome.readFailed = true;
        m_keepOriginal = false;
        return outcome;
    }
    if (m_lock && m_lock->IsTaken()) {
        // Killed saves of an earlier run left these; only the lock holder may go.
        (void)m_log.RemoveLeftoverTemporaries();
    }
    // A log without a program block gets new content.
    const bool created = !m_log.HasProgramBlock();
    // Nothing of the file could be used: neither its block nor any entry.
    outcome.unreadable = outcome.fileExisted && !emptyFile && created && m_log.RecordCount() == 0;
    if (created && !m_log.CreateNewContent().Ok()) {
        ShowProgramError(res::kErrorNoCategoryManager);
        m_keepOriginal = false;
        return outcome;
    }
    outcome.usable = true;
    // A file that was there but not read whole, or not a log at all, must not
    // vanish under the first save.
    m_keepOriginal = outcome.fileExisted && !emptyFile && (created || m_log.WasReadInPart());
    if (m_keepOriginal) {
        // The suffix carries the load time to the second.
        m_keptPath = fullPath + QStringLiteral(".unreadable-") +
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    }
    ForgetRemovedFilterItems(Context());
    return outcome;
}

// Columns are built before the list is filled. Then either the new-file message or the
// not-read-whole message is shown.
void MainView::ShowLoadedLog(const QString& fullPath, const LoadOutcome& outcome) {
    BuildColumns();
    FillLogList();
    WatchDataFile();
    ReadDataFileSetting();
    UpdateTitle();
    if (!outcome.fileExisted) {
        AppPrompts().Message(
            this,
            QStringLiteral("A data file was not found, so a new one has been created for you.  "
                           "Your log data will be stored in the file %1.")
                .arg(QDir::toNativeSeparators(fullPath)),
            QStringLiteral("Created New File"), Prompts::Icon::Information, Prompts::Buttons::Ok);
    } else if (m_keepOriginal) {
        TellFileNotReadWhole(fullPath, outcome.unreadable);
    }
}

void MainView::TellFileNotReadWhole(const QString& path, bool unreadable) {
    const QString kept = QDir::toNativeSeparators(m_keptPath);
    // Example: 1 gives "1 entry was"; 4 gives "4 entries were".
    const int entries = m_log.RecordCount();
    const QString text =
        unreadable
            ? QStringLiteral("The data file \"%1\" exists but could not be read as a log.  It "
                             "will be kept as \"%2\" before the first save, and an empty log "
                             "is shown.")
                  .arg(QDir::toNativeSeparators(path), kept)
            : QStringLiteral("The data file \"%1\" could only be read in part: %2 read.  The "
                             "original will be kept as \"%3\" before the first save.")
                  .arg(QDir::toNativeSeparators(path),
                       entries == 1 ? QStringLiteral("1 entry was")
                                    : QStringLiteral("%1 entries were").arg(entries),
                       kept);
    AppPrompts().Message(this, text, QStringLiteral("Data File Not Read Whole"),
                         Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

void MainView::CommitChanges(bool changed) {
    SaveChanges(changed);
    UpdateTitle();
}

// A call with false and nothing modified does nothing. m_modified is set before the save, and only
// a successful OnFileSave clears it, so a failed save leaves it true.
void MainView::SaveChanges(bool changed) {
    if (changed || m_modified) {
        m_modified = true;
        OnFileSave();
    }
}

void MainView::ReadDataFileSetting() {
    m_dataFile = QString::fromStdU16String(m_settings.Read(setting::DataFile));
}

// Example: 12 records, unsaved changes, read-only gives "<name> - (12) (*) (read-only)".
void MainView::UpdateTitle() {
    QString title =
        QStringLiteral("%1 - (%2)").arg(ToQString(kDisplayName)).arg(m_log.RecordCount());
    if (m_modified) {
        title += QStringLiteral(" (*)");
    }
    if (IsReadOnly()) {
        title += QStringLiteral(" (read-only)");
    }
    window()->setWindowTitle(title);
}

// With no file on disk there is nothing to keep, so this returns true. A failed copy makes the log
// read-only and returns false, and m_keepOriginal stays set.
bool MainView::KeepUnreadableOriginal() {
    const QString original = QString::fromStdU16String(m_log.FilePath());
    if (!QFileInfo::exists(original)) {
        return true;
    }
    const QString kept = m_keptPath;
    const FileError failure = CopyForBackup(QFile::encodeName(original).toStdString(),
                                            QFile::encodeName(kept).toStdString());
    if (failure.Failed()) {
        // Saving now would lose the only copy of what could not be read.
        EnterReadOnly(
            QStringLiteral("no backup of it could be made before it is replaced.  ") +
            ToQString(DescribeFileError(failure, QFile::encodeName(original).toStdString())));
        return false;
    }
    AppPrompts().Message(
        this,
        QStringLiteral("The data file could not be read completely, so the "
                       "original has been kept as:\n\"%1\"\nYour log is now "
                       "saved to \"%2\".")
            .arg(QDir::toNativeSeparators(kept), QDir::toNativeSeparators(original)),
        ToQString(kDisplayName), Prompts::Icon::Information, Prompts::Buttons::Ok);
    return true;
}

void MainView::ShowSaveError() {
    ShowSaveError(QString::fromStdU16String(m_log.FilePath()));
}

// The box names the file being written (which the "DataFile" setting may no
// longer name) and, from the failing call, why and what the user can do.
void MainView::ShowSaveError(const QString& path) {
    // When the last file error reports no failure, a general cause is shown instead.
    const FileError failure = m_log.LastFileError();
    const QString cause =
        failure.Failed()
            ? ToQString(DescribeFileError(failure, QFile::encodeName(path).toStdString()))
            : QStringLiteral("The destination folder may not exist, or the file is write "
                             "protected.");
    AppPrompts().Message(this,
                         QStringLiteral("Unable to save the file to the destination:\n\"%1\"\n")
                                 .arg(QDir::toNativeSeparators(path)) +
                             cause,
                         QStringLiteral("Error"), Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

// The steps run in order: refuse when read-only, keep any unreadable original, create the program
// data folder if needed, merge a version changed on disk, save, and clear m_modified. Any failed
// step returns false before the save.
bool MainView::OnFileSave() {
    if (!HasLog() || IsReadOnly()) {
        return false;
    }
    if (m_keepOriginal) {
        if (!KeepUnreadableOriginal()) {
            return false;
        }
        m_keepOriginal = false;
    }
    if (QFileInfo(QString::fromStdU16String(m_log.FilePath())).absolutePath() ==
        QDir::cleanPath(ProgramDataFolder())) {
        QDir().mkpath(ProgramDataFolder());
    }
    QString mergeReport;
    if (m_log.ChangedOnDisk() && !MergeOtherVersion(mergeReport)) {
        return false;
    }
    if (!m_log.Save().Ok()) {
        ShowSaveError();
        return false;
    }
    m_modified = false;
    // Watching starts again after this program's own write.
    WatchDataFile();
    if (!mergeReport.isEmpty()) {
        ShowMergeReport(mergeReport);
    }
    return true;
}

} // namespace fellstride
