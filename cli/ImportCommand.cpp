// "fellstride-cli import": adds the workouts of activity files and of the Log
// Screen's CSV to the data file, saved once at the end with the program's
// own atomic save, under the program's lock.

#include "cli/Commands.h"
#include "cli/DataFilePath.h"
#include "cli/OpenedLog.h"

#include "import/LogImport.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/LogFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <ostream>

namespace fellstride::cli {

namespace {

// Reads the log, or when there is no file yet gives it the content of a new
// log, as the program's first start does. An empty text on success. The path
// is looked at as bytes: a name that is not UTF-8 must not read as absent and
// become a new log in place of the file.
std::string OpenLogForImport(const std::string& path, LogDocument& log) {
    std::error_code unknown;
    if (std::filesystem::exists(path, unknown) || unknown) {
        bool programBlockMissing = false;
        if (std::string problem = OpenLogReadOnly(path, log, programBlockMissing);
            !problem.empty()) {
            return problem;
        }
        // The program keeps such a file aside before its first save; here it
        // would be lost, so only an empty one becomes a new log.
        if (programBlockMissing && std::filesystem::file_size(path, unknown) != 0) {
            return "The data file \"" + path +
                   "\" has no program block; open it in the program first, which keeps "
                   "the original aside.";
        }
    } else {
        (void)log.Load(FromPathBytes(path));
    }
    if (!log.HasProgramBlock()) {
        if (const LogResult created = log.CreateNewContent(); !created.Ok()) {
            return ToUtf8(created.message);
        }
    }
    return {};
}

// The program's data folder is made on first use, as the program makes it.
void MakeProgramDataFolder(const QString& path) {
    const QString folder = ProgramDataFolder();
    if (QFileInfo(path).absolutePath() == QDir::cleanPath(folder)) {
        QDir().mkpath(folder);
    }
}

// Imports each file, one line each on out; true when every file imported or
// was a duplicate.
bool ImportEach(import::LogImport& session, const std::vector<std::string>& files,
                std::ostream& out) {
    bool allRead = true;
    for (const std::string& path : files) {
        const import::FileReport report = session.ImportFile(path);
        out << ToUtf8(import::FileReportLine(report)) << '\n';
        for (const import::LineProblem& problem : report.problems) {
            out << ToUtf8(import::LineProblemText(report, problem)) << '\n';
        }
        allRead = allRead && report.outcome != import::FileImport::Outcome::Unreadable;
    }
    return allRead;
}

} // namespace

int RunImport(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err) {
    const DataFileChoice choice = ChooseDataFile(options.file, settings);
    if (choice.path.empty()) {
        ReportError(err, choice.error);
        return kExitFailure;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(choice.path));
    MakeProgramDataFolder(path);
    // The window's lock: held while the log is read and written.
    LogFileLock lock(path);
    switch (lock.TryTake()) {
    case LogFileLock::State::Taken:
    case LogFileLock::State::NoFolder: // the save will say so
        break;
    case LogFileLock::State::HeldHere:
    case LogFileLock::State::HeldElsewhere:
        ReportError(err, "The data file \"" + choice.path +
                             "\" is open in the program; nothing was imported. Close the "
                             "program and try again.");
        return kExitFailure;
    case LogFileLock::State::Unavailable:
        ReportError(err, "The data file \"" + choice.path + "\" cannot be locked: " +
                             lock.Failure().toStdString() + " Nothing was imported.");
        return kExitFailure;
    }
    LogDocument log;
    if (std::string problem = OpenLogForImport(choice.path, log); !problem.empty()) {
        ReportError(err, problem + " Nothing was imported.");
        return kExitFailure;
    }
    const DisplayPrefs prefs = LoadDisplayPrefs(settings);
    import::LogImport session(log, prefs);
    const bool allRead = ImportEach(session, options.importFiles, out);
    if (session.AddedCount() > 0) {
        if (const LogResult saved = log.Save(); !saved.Ok()) {
            ReportError(err, ToUtf8(saved.message) + " Nothing was imported.");
            return kExitFailure;
        }
    }
    return allRead ? kExitOk : kExitFailure;
}

} // namespace fellstride::cli
