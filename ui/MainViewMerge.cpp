// A data file that another program changed while it was open here (a sync
// tool bringing another computer's version): merged before the save instead
// of being overwritten, or kept beside it.

#include "ui/MainView.h"

#include "platform/core/BackupCopy.h"
#include "platform/core/FileError.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fellstride {

namespace {

// The copy's name is the data file's path with ".conflict-" and the local time appended as year,
// month and day, a hyphen, then hours, minutes and seconds.
QString ConflictCopyName(const QString& path) {
    return path + QStringLiteral(".conflict-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

// Returns false only when the other version had to be kept as a copy and the copy failed; the user
// has then been told already. When the file is gone, it returns true and leaves report as it was,
// so the caller has nothing to show.
bool MainView::MergeOtherVersion(QString& report) {
    const QString path = QString::fromStdU16String(m_log.FilePath());
    if (!QFileInfo::exists(path)) {
        return true; // removed elsewhere: the save writes it again
    }
    // The merge happens in memory; the copy made below keeps the other version on disk before the
    // save replaces it.
    const LogDocument::DiskMerge merge = m_log.MergeChangesOnDisk();
    QString kept;
    // A copy is kept only when the other version could not be read or some entries changed in both
    // places. Otherwise kept stays empty and is never named in the report.
    if (!merge.otherRead || merge.conflicts > 0) {
        kept = ConflictCopyName(path);
        const FileError failure = CopyForBackup(QFile::encodeName(path).toStdString(),
                                                QFile::encodeName(kept).toStdString());
        // The message tells the user the log was not saved, and the false result is what stops the
        // save.
        if (failure.Failed()) {
            AppPrompts().Message(
                this,
                QStringLiteral("Another program changed the data file \"%1\" while it was open "
                               "here, and its version could not be kept, so your log was not "
                               "saved.  ")
                        .arg(QDir::toNativeSeparators(path)) +
                    ToQString(DescribeFileError(failure, QFile::encodeName(path).toStdString())),
                QStringLiteral("Error"), Prompts::Icon::Warning, Prompts::Buttons::Ok);
            return false;
        }
    }
    const QString changed =
        QStringLiteral("Another program changed the data file \"%1\" while it was open here")
            .arg(QDir::toNativeSeparators(path));
    // When the other version could not be read, nothing was merged, so the report gives no counts.
    if (!merge.otherRead) {
        report = changed + QStringLiteral(", and its version could not be read, so it is kept "
                                          "as \"%1\".  Your log was saved.")
                               .arg(QDir::toNativeSeparators(kept));
        return true;
    }
    // Example: with takenFromTheirs at 3, the report reads "... while it was open here.  3 entries
    // from its version were merged into your log."
    report = changed + QStringLiteral(".  %1 entries from its version were merged into your log.")
                           .arg(merge.takenFromTheirs);
    if (merge.conflicts > 0) {
        report += QStringLiteral("  %1 entries were changed in both places: yours are in the log, "
                                 "and the other version is kept as \"%2\".")
                      .arg(merge.conflicts)
                      .arg(QDir::toNativeSeparators(kept));
    }
    return true;
}

void MainView::ShowMergeReport(const QString& report) {
    // The list is filled again first, so the merged entries are on screen while the message is up.
    FillLogList();
    AppPrompts().Message(this, report, ToQString(kDisplayName), Prompts::Icon::Information,
                         Prompts::Buttons::Ok);
}

} // namespace fellstride
