#pragma once

// One import into the open log, as the window's Import and "fellstride-cli
// import" run it: each file is read by an ImportSession, and its new entries
// are added to the log at once, after the names of the categories,
// activities, equipment and events they need that the log lacks. Nothing is
// saved here: the caller saves once, after the last file.

#include "import/ImportSession.h"
#include "platform/core/UserText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {
class LogDocument;
struct DisplayPrefs;
} // namespace fellstride

namespace fellstride::import {

// An entry added from an activity file, for whoever keeps the file.
struct AddedWorkout {
    std::uint32_t recordId = 0;
    int activityIndex = 0;
    std::int64_t startUtcSeconds = 0;
};

// What one file gave the log.
struct FileReport {
    std::u16string fileName;
    FileImport::Outcome outcome = FileImport::Outcome::Unreadable;
    // Why nothing of the file could be read; empty otherwise.
    UserText reason;
    int added = 0;
    int duplicates = 0;
    // Rows that added nothing (CSV headers and rows, list limits), by line.
    std::vector<LineProblem> problems;
    // What was left out of a file read in part; empty when it was read whole.
    UserText damage;
    // How many rows or entries were refused (each has its problem).
    int refused = 0;
    // What the reader chose where the file could not tell; empty otherwise.
    UserText note;
    // Activity files: the entries added, and the file's bytes while any was.
    std::vector<AddedWorkout> workouts;
    std::vector<char> bytes;
};

class LogImport {
public:
    // log must be usable (loaded, with a program block and categories); log
    // and prefs must outlive the import.
    LogImport(LogDocument& log, const DisplayPrefs& prefs);

    // Starts of workouts already in the log, for the duplicate rule.
    void AddKnownStarts(const std::vector<std::int64_t>& startsUtcSeconds) {
        m_session.AddKnownStarts(startsUtcSeconds);
    }
    // Reads the file at path (UTF-8) and adds its new entries to the log.
    FileReport ImportFile(const std::string& path);
    // Entries added by every file so far.
    int AddedCount() const { return m_added; }

private:
    void AddEntries(FileImport& file, FileReport& report);
    // An empty text when the entry was added, else why it was not.
    UserText AddEntry(ImportedEntry& imported, std::uint32_t& recordId);
    UserText NeededListRoom(const ImportedEntry& imported) const;
    UserText FindOrAddCategory(const std::u16string& name, int& position);
    void AddMissingNames(ImportedEntry& imported);

    LogDocument& m_log;
    ImportSession m_session;
    int m_added = 0;
};

// Why nothing more can be added to a full log.
UserText LogFullReason();

// The texts below are sentences the window translates and the command line
// prints in English.

// The one-line summary at the end of an import: "12 imported, 3 already in
// the log, 2 rows refused, 1 could not be read: run.fit (reason)", then the
// files read in part: "; read in part: ride.fit (the file's end is damaged)",
// then what was chosen for a file that could not tell: "; old.csv: dates ...".
UserText ImportSummary(const std::vector<FileReport>& files);
// The command line's line for one file: "run.gpx: imported 2 entries",
// "run.gpx: duplicate" or "run.fit: unreadable: reason"; a file read in part
// adds what was left out: "run.fit: imported 1 entry (the file's end is
// damaged)", and a CSV what was chosen for it.
UserText FileReportLine(const FileReport& file);
// "runs.csv: line 4: reason" for one problem of a file.
UserText LineProblemText(const FileReport& file, const LineProblem& problem);

} // namespace fellstride::import
