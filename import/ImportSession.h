#pragma once

// One import of several files into the open log. The caller (the window's
// Import command, "fellstride-cli import") builds a session over the log's
// program block and display settings, tells it the log's entries, and hands
// it one file after another. Each file yields its outcome: the new entries to
// add, how many were already in the log, and why it could not be read. The
// session reads and decides; adding the entries, the missing list names and
// saving stay with the caller, so that one save stores the whole import.
//
// The file's kind is found from its contents: FIT by its header, GPX and TCX
// by the XML root element, else the Log Screen's CSV.

#include "import/CsvEntryReader.h"
#include "import/DuplicateIndex.h"
#include "import/ImportedEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {
class DataFileStore;
struct AppInfoBlock;
struct DisplayPrefs;
} // namespace fellstride

namespace fellstride::import {

struct FileImport {
    enum class Outcome {
        Imported,   // at least one new entry
        Duplicate,  // every workout of the file is already in the log
        Unreadable, // nothing from this file: see reason
    };
    Outcome outcome = Outcome::Unreadable;
    // Why the file could not be read; empty otherwise.
    UserText reason;
    // What was left out of a file read in part ("the file's end is damaged");
    // empty when it was read whole.
    UserText damage;
    // The entries to add, in the file's order.
    std::vector<ImportedEntry> entries;
    // Workouts of the file that were already in the log.
    int duplicates = 0;
    // CSV only: headers and rows that added nothing, by line, and how many
    // rows those are.
    std::vector<LineProblem> problems;
    int refused = 0;
    // CSV only: what the reader chose where the file could not tell.
    UserText note;
    // ImportFile of an activity file with new entries: the file's bytes, for
    // whoever keeps the imported file.
    std::vector<char> bytes;
};

class ImportSession {
public:
    // appInfo and prefs must outlive the session and its entries.
    ImportSession(const AppInfoBlock& appInfo, const DisplayPrefs& prefs);

    // The log's entries, so that the duplicate rule sees them.
    void AddExistingEntries(const DataFileStore& store);
    // The starts of the log's workouts kept from activity files (the data
    // file holds no start time), for the same rule.
    void AddKnownStarts(const std::vector<std::int64_t>& startsUtcSeconds);

    // Reads the file at path. Its new entries also count for the duplicate
    // rule of the files that follow in this session.
    FileImport ImportFile(const std::string& path);
    // The same for bytes already read.
    FileImport ImportBytes(const std::vector<char>& bytes);

private:
    FileImport FromActivityFile(const std::vector<char>& bytes);
    FileImport FromCsv(const std::vector<char>& bytes);
    void DropDuplicates(FileImport& file);

    const AppInfoBlock& m_appInfo;
    const DisplayPrefs& m_prefs;
    DuplicateIndex m_known;
};

} // namespace fellstride::import
