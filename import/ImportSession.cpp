/*
 * Reads one file's bytes, turns them into log entries and drops the entries the session already
 * knows. ImportFile reads from disk and passes the bytes to ImportBytes. ImportBytes sends them to
 * FromActivityFile or FromCsv by their contents, and then to DropDuplicates only when no reason
 * was set. The DuplicateIndex m_known is the state shared across calls: AddExistingEntries and
 * AddKnownStarts seed it, and each file's surviving entries join it. So the order in which files
 * are passed decides which copy counts as the duplicate. Every failure path goes through
 * Unreadable.
 */
#include "import/ImportSession.h"

#include "import/ActivityFileReader.h"
#include "import/EntryFromActivity.h"
#include "import/ImportFileBytes.h"

namespace fellstride::import {

namespace {

// The outcome stays at FileImport's default, Unreadable, so only the reason has to be set.
FileImport Unreadable(UserText reason) {
    FileImport file;
    file.reason = std::move(reason);
    return file;
}

} // namespace

ImportSession::ImportSession(const AppInfoBlock& appInfo, const DisplayPrefs& prefs)
    : m_appInfo(appInfo), m_prefs(prefs) {}

void ImportSession::AddExistingEntries(const DataFileStore& store) {
    m_known.AddStoreEntries(store);
}

void ImportSession::AddKnownStarts(const std::vector<std::int64_t>& startsUtcSeconds) {
    for (const std::int64_t start : startsUtcSeconds) {
        m_known.AddStart(start);
    }
}

FileImport ImportSession::ImportFile(const std::string& path) {
    ImportFileBytes read = ReadImportFile(path);
    if (!read.failure.IsEmpty()) {
        return Unreadable(std::move(read.failure));
    }
    FileImport file = ImportBytes(read.bytes);
    // The bytes are handed back only for an activity file that brought new entries; a CSV file, or
    // a file that turned out to be all duplicates, returns without them.
    if (file.outcome == FileImport::Outcome::Imported && IsActivityFile(read.bytes)) {
        file.bytes = std::move(read.bytes);
    }
    return file;
}

FileImport ImportSession::ImportBytes(const std::vector<char>& bytes) {
    if (bytes.empty()) {
        return Unreadable(FS_TR("Import", "the file is empty"));
    }
    // Both readers leave outcome at Unreadable; only DropDuplicates sets Imported or Duplicate.
    FileImport file = IsActivityFile(bytes) ? FromActivityFile(bytes) : FromCsv(bytes);
    // A file that failed keeps its reason and skips the duplicate check, so nothing of it is added
    // to m_known.
    if (file.reason.IsEmpty()) {
        DropDuplicates(file);
    }
    return file;
}

FileImport ImportSession::FromActivityFile(const std::vector<char>& bytes) {
    ActivityReadResult read = ReadActivityFile(bytes);
    if (!read.Ok()) {
        return Unreadable(std::move(read.failure));
    }
    // An activity an entry cannot hold is left out on its own.
    FileImport file;
    file.damage = std::move(read.damage);
    UserText firstFailure;
    // Only the first failing activity's reason is kept; later failures are counted nowhere.
    for (std::size_t index = 0; index < read.activities.size(); ++index) {
        ImportedEntry entry;
        UserText failure = EntryFromActivity(read.activities[index], m_appInfo, m_prefs, entry);
        if (!failure.IsEmpty()) {
            if (firstFailure.IsEmpty()) {
                firstFailure = failure;
            }
            continue;
        }
        // index counts skipped activities too, so activityIndex still names the activity's place
        // in the file: with activities 0, 1 and 2 and the middle one failing, the entries get 0
        // and 2.
        entry.activityIndex = static_cast<int>(index);
        file.entries.push_back(std::move(entry));
    }
    if (file.entries.empty()) {
        // When no activity became an entry, the whole file is unreadable and the first failure is
        // its reason.
        return Unreadable(std::move(firstFailure));
    }
    // Some activities were left out, so their first failure joins the reader's damage: "the file's
    // end is damaged" and failure X become "the file's end is damaged; X".
    file.damage = Clauses(std::move(file.damage), std::move(firstFailure));
    return file;
}

FileImport ImportSession::FromCsv(const std::vector<char>& bytes) {
    CsvReadResult read =
        ReadCsvEntries(std::string_view(bytes.data(), bytes.size()), m_appInfo, m_prefs);
    // Activity files were ruled out before this call, so bytes the CSV reader does not recognise
    // match none of the four kinds.
    if (!read.recognised) {
        return Unreadable(FS_TR("Import", "not a GPX, TCX, FIT or CSV file"));
    }
    if (!read.failure.IsEmpty()) {
        return Unreadable(std::move(read.failure));
    }
    FileImport file;
    file.entries = std::move(read.entries);
    file.problems = std::move(read.problems);
    file.refused = read.refusedRows;
    file.note = std::move(read.note);
    return file;
}

// Sorts the file's entries into new ones and ones already known, then lets the
// new ones count for the files that follow. Entries of one file are not held
// against each other: a CSV may rightly hold two equal workouts.
void ImportSession::DropDuplicates(FileImport& file) {
    std::vector<ImportedEntry> fresh;
    for (ImportedEntry& entry : file.entries) {
        if (m_known.Contains(entry.entry, entry.startUtcSeconds)) {
            ++file.duplicates;
        } else {
            fresh.push_back(std::move(entry));
        }
    }
    // The entries are added only after the whole loop, which is what keeps two equal entries of
    // one file from counting each other as duplicates.
    for (const ImportedEntry& entry : fresh) {
        m_known.Add(entry.entry, entry.startUtcSeconds);
    }
    file.entries = std::move(fresh);
    // With 3 entries and 2 already known, 1 is kept and the file is Imported with duplicates 2.
    // With 0 kept and 2 known, it is Duplicate. With nothing at all, the reason depends on whether
    // any CSV line had a problem.
    if (!file.entries.empty()) {
        file.outcome = FileImport::Outcome::Imported;
    } else if (file.duplicates > 0) {
        file.outcome = FileImport::Outcome::Duplicate;
    } else {
        file.reason = file.problems.empty()
                          ? FS_TR("Import", "the CSV file holds no rows")
                          : FS_TR("Import", "no row of the CSV file could be read");
    }
}

} // namespace fellstride::import
