// Workouts in and out of the window: "Import..." and dropped files, and
// "Export CSV..." of what the Log Screen shows.

#include "ui/MainView.h"

#include "import/LogImport.h"
#include "model/LogTableCsv.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/LogView.h"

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
    std::vector<import::FileReport> reports;
    for (const QString& path : paths) {
        if (progress) {
            progress->setValue(static_cast<int>(reports.size()));
        }
        reports.push_back(session.ImportFile(LocalPath(path)));
    }
    progress.reset();
    // Every new entry, and every list name they brought, in one save.
    if (session.AddedCount() > 0) {
        CommitChanges(true);
        FillLogList();
    }
    AppPrompts().Message(this, ImportReportText(reports), ToQString(kDisplayName),
                         Prompts::Icon::Information, Prompts::Buttons::Ok);
}

void MainView::ExportCsv() {
    const std::optional<QString> path =
        AppPrompts().SaveFile(this, QDir::homePath() + QStringLiteral("/log.csv"),
                              tr("CSV files (*.csv);;All files (*)"));
    if (!path) {
        return;
    }
    const LogListModel& shown = m_logView->Model();
    std::ostringstream csv;
    WriteLogTableCsv(shown.Table(), shown.Columns(), csv);
    const std::string bytes = csv.str();
    const std::string target = LocalPath(*path);
    AtomicFileWriter writer;
    if (writer.Begin(target) && writer.Write(bytes.data(), bytes.size()) && writer.Commit()) {
        return;
    }
    AppPrompts().Message(this,
                         tr("The log could not be exported.\n%1")
                             .arg(ToQString(DescribeFileErrorText(writer.LastError(), target,
                                                                  FS_TR("FileError", "CSV file")))),
                         ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

} // namespace fellstride
