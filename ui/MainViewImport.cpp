// Workouts in and out of the window: "Import..." and dropped files, and
// "Export CSV..." of the rows the Log Screen shows, every field of them.

#include "ui/MainView.h"

#include "import/LogImport.h"
#include "model/LogExportCsv.h"
#include "model/LogTable.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/LogStatus.h"
#include "ui/LogView.h"
#include "workouts/KeptWorkouts.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>

#include <memory>
#include <sstream>

namespace fellstride {

namespace {

// The CSV lines named after the summary, so that the box stays on screen.
constexpr int kShownProblems = 10;
// An import of a few files ends before a progress dialog could be read.
constexpr int kFilesForProgress = 5;

QString ImportReportText(const std::vector<import::FileReport>& reports) {
    QString text = ToQString(import::ImportSummary(reports));
    int problems = 0;
    for (const import::FileReport& report : reports) {
        for (const import::LineProblem& problem : report.problems) {
            if (problems++ < kShownProblems) {
                text += QLatin1Char('\n') + ToQString(import::LineProblemText(report, problem));
            }
        }
    }
    if (problems > kShownProblems) {
        text += QLatin1Char('\n') + MainView::tr("... and %1 more").arg(problems - kShownProblems);
    }
    return text;
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Shown at once and modal, so that no command reaches the log while the
// import fills it; none for a short import.
std::unique_ptr<QProgressDialog> MakeProgress(QWidget* owner, int files) {
    if (files < kFilesForProgress) {
        return nullptr;
    }
    auto progress =
        std::make_unique<QProgressDialog>(MainView::tr("Importing..."), QString(), 0, files, owner);
    progress->setObjectName(QStringLiteral("importProgress"));
    progress->setWindowTitle(ToQString(kDisplayName));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->setCancelButton(nullptr);
    return progress;
}

} // namespace

void MainView::ChooseFilesToImport() {
    const QStringList paths = AppPrompts().OpenFiles(
        this, QDir::homePath(), tr("Workouts (*.gpx *.tcx *.fit *.csv);;All files (*)"));
    if (!paths.isEmpty()) {
        ImportFiles(paths);
    }
}

void MainView::ImportFiles(const QStringList& paths) {
    // Dropped files come here without a command: a read-only log refuses them too.
    if (!HasLog() || paths.isEmpty() || RefuseChange()) {
        return;
    }
    std::unique_ptr<QProgressDialog> progress = MakeProgress(this, static_cast<int>(paths.size()));
    import::LogImport session(Log(), m_prefs);
    session.AddKnownStarts(workouts::KeptStarts(workouts::WorkoutFolder(m_session.Path()), Log()));
    workouts::ImportKeeper keeper(m_session.Path());
    std::vector<import::FileReport> reports;
    for (const QString& path : paths) {
        if (progress) {
            progress->setValue(static_cast<int>(reports.size()));
        }
        reports.push_back(session.ImportFile(LocalPath(path)));
        keeper.Keep(reports.back());
    }
    progress.reset();
    // Every new entry, and every list name they brought, in one save.
    if (session.AddedCount() > 0) {
        CommitChanges(true);
        FillLogList();
    }
    QString text = ImportReportText(reports);
    if (const UserText notKept = keeper.Finish(); !notKept.IsEmpty()) {
        text +=
            QLatin1Char('\n') + tr("The workouts' files could not all be kept beside the log: %1")
                                    .arg(ToQString(notKept));
    }
    AppPrompts().Message(this, text, ToQString(kDisplayName), Prompts::Icon::Information,
                         Prompts::Buttons::Ok);
}

void MainView::ExportCsv() {
    const std::optional<QString> path =
        AppPrompts().SaveFile(this, QDir::homePath() + QStringLiteral("/log.csv"),
                              tr("CSV files (*.csv);;All files (*)"));
    if (!path) {
        return;
    }
    const LogTable& shown = m_logView->Model().Table();
    std::ostringstream csv;
    WriteLogExportCsv(shown, &Log().AppInfo(), csv);
    const std::string bytes = csv.str();
    const std::string target = LocalPath(*path);
    AtomicFileWriter writer;
    if (writer.Begin(target) && writer.Write(bytes.data(), bytes.size()) && writer.Commit()) {
        const QString name = QDir::toNativeSeparators(*path);
        ShowNotice(
            shown.RowCount() == 1
                ? tr("Exported 1 entry to %1.").arg(name)
                : tr("Exported %1 entries to %2.").arg(GroupedNumber(shown.RowCount()), name));
        return;
    }
    AppPrompts().Message(this,
                         tr("The log could not be exported.\n%1")
                             .arg(ToQString(DescribeFileErrorText(writer.LastError(), target,
                                                                  FS_TR("FileError", "CSV file")))),
                         ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

} // namespace fellstride
