/*
 * Describes each state a log file can be in when the program opens it, and what must happen then.
 * Each situation has a prepare callback that builds the state, an optional meanwhile change made
 * while the log is open, the outcome and message expected on opening and on saving, and the state
 * expected on disk afterwards. prepare returns a shared_ptr<void> that keeps any object it made,
 * such as a lock, alive while the test runs. The table is built once on first use. Snapshot,
 * EntriesIn and CopiesBeside read the disk for ExpectWhatIsLeft, and MakeTheChange is the edit
 * each test makes before saving.
 */
#include "tests/support/LogSituations.h"

#include "model/EntryDraft.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/LogFileLock.h"
#include "platform/core/Utf8.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>

namespace fellstride::test {
namespace {

namespace fs = std::filesystem;

// Two entries, holding 500 and 700 hundredths.
const std::vector<EntryValues> kTwoEntries = {{.date = {2004, 5, 1}, .hundredths = 500},
                                              {.date = {2004, 5, 2}, .hundredths = 700}};

void WriteLog(const std::string& path, const std::vector<EntryValues>& entries) {
    WriteTestLog(FromUtf8(path), {}, entries);
}

// A string-based version of the byte writer; the trunc flag replaces any earlier content.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// What a sync tool does: write the other computer's version beside the file
// and rename it over.
void ReplaceFromElsewhere(const std::string& path, const std::vector<EntryValues>& entries) {
    // The other version is written under a second name first, so the rename swaps the whole file
    // in one step.
    const std::string other = path + ".sync-tmp";
    WriteLog(other, entries);
    ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
}

std::shared_ptr<void> ForeignLock(const std::string& log, int ageSeconds) {
    WriteLog(log, kTwoEntries);
    const std::string lock = log + ".lock";
    // A lock file of three lines; the last one is the computer name that the told message quotes.
    WriteBytes(lock, "4242\nfellstride\nlaptop\n");
    struct timeval times[2]{};
    ::gettimeofday(&times[0], nullptr);
    // Sets both the access and modification times back by ageSeconds; 3 * 86400 seconds gives the
    // "3 days ago" message.
    times[0].tv_sec -= ageSeconds;
    times[1] = times[0];
    EXPECT_EQ(::utimes(lock.c_str(), times), 0);
    // No object needs to outlive this setup, so nothing is held.
    return nullptr;
}

std::shared_ptr<void> TwoEntries(const std::string& log) {
    WriteLog(log, kTwoEntries);
    return nullptr;
}

std::vector<LogSituation> MakeSituations() {
    using O = SessionOutcome;
    return {
        {.name = "no file",
         .prepare = [](const std::string&) { return nullptr; },
         .opened = O::Created,
         .told = "A data file was not found, so a new one will be created",
         .importSays = "",
         .saved = O::Saved,
         .savedTold = "",
         .entriesAfter = 1},
        {.name = "empty file",
         .prepare =
             [](const std::string& log) {
                 WriteBytes(log, "");
                 return nullptr;
             },
         .opened = O::CreatedFromEmpty,
         .told = "",
         .importSays = "",
         .saved = O::Saved,
         .savedTold = "",
         .entriesAfter = 1},
        {.name = "no program block",
         .prepare =
             [](const std::string& log) {
                 // The header alone, saying there is no block and no record.
                 WriteLog(log, kTwoEntries);
                 // Only the first 84 bytes of the written log are kept.
                 std::string header = ReadBytes(log).substr(0, 84);
                 // Zeroes the last twelve of those bytes, making the header claim no block and no
                 // record.
                 header.replace(72, 12, 12, '\0');
                 WriteBytes(log, header);
                 return nullptr;
             },
         .opened = O::NoProgramBlock,
         .told = "exists but could not be read as a log",
         .importSays = "exists but could not be read as a log",
         .saved = O::Saved,
         .savedTold = "so the original has been kept as",
         .entriesAfter = 1,
         .keptAside = true},
        {.name = "damaged, read in part",
         .prepare =
             [](const std::string& log) {
                 WriteLog(log, kTwoEntries);
                 // Cutting 30 bytes from the end breaks the last entry, so 1 entry is read; with
                 // the one added by MakeTheChange, 2 remain after saving.
                 fs::resize_file(log, fs::file_size(log) - 30);
                 return nullptr;
             },
         .opened = O::Damaged,
         .told = "could only be read in part: 1 entry was read",
         .importSays = "could only be read in part: 1 entry was read",
         .saved = O::Saved,
         .savedTold = "so the original has been kept as",
         .entriesAfter = 2,
         .keptAside = true},
        {.name = "not a log at all",
         .prepare =
             [](const std::string& log) {
                 // 300 bytes with no valid layout: the log opens as damaged, the original is kept
                 // aside, and only the added entry remains.
                 WriteBytes(log, std::string(300, 'x'));
                 return nullptr;
             },
         .opened = O::Damaged,
         .told = "exists but could not be read as a log",
         .importSays = "exists but could not be read as a log",
         .saved = O::Saved,
         .savedTold = "so the original has been kept as",
         .entriesAfter = 1,
         .keptAside = true},
        {.name = "a folder in its place",
         .prepare =
             [](const std::string& log) {
                 // A folder at the log's path: opening reports it as unreadable and saving is
                 // refused.
                 fs::create_directory(log);
                 return nullptr;
             },
         .opened = O::Unreadable,
         .told = "is a folder, not a data file",
         .importSays = "is a folder, not a data file",
         .saved = O::Refused,
         .savedTold = ""},
        {.name = "locked here",
         .prepare = [](const std::string& log) -> std::shared_ptr<void> {
             WriteLog(log, kTwoEntries);
             // The lock is returned, so it stays taken for the whole test and the program finds
             // the log locked here.
             auto lock = std::make_shared<LogFileLock>(log);
             EXPECT_EQ(lock->TryTake(), LogFileLock::State::Taken);
             return lock;
         },
         .opened = O::LockedHere,
         .told = "is already open in another Fellstride window",
         .importSays = "is open in the program; nothing was imported",
         .saved = O::Refused,
         .savedTold = ""},
        {.name = "locked from another computer, renewed just now",
         .prepare = [](const std::string& log) { return ForeignLock(log, 0); },
         .opened = O::LockedElsewhere,
         .told = "is locked by Fellstride on the computer \"laptop\"",
         .importSays = "is open in the program; nothing was imported",
         .saved = O::Refused,
         .savedTold = ""},
        {.name = "locked from another computer, stale",
         .prepare = [](const std::string& log) { return ForeignLock(log, 3 * 86400); },
         .opened = O::LockedElsewhere,
         .told = "the lock was last renewed 3 days ago",
         .importSays = "is open in the program; nothing was imported",
         .saved = O::Refused,
         .savedTold = ""},
        {.name = "write-protected file",
         .prepare =
             [](const std::string& log) {
                 WriteLog(log, kTwoEntries);
                 // Read-only for everyone: the log opens normally, but the save is refused with
                 // the write-protected message.
                 fs::permissions(log, fs::perms::owner_read | fs::perms::group_read |
                                          fs::perms::others_read);
                 return nullptr;
             },
         .opened = O::Opened,
         .told = "",
         .importSays = "",
         .saved = O::NotSaved,
         .savedTold = "is write-protected, so it was not replaced"},
        {.name = "changed on disk",
         .prepare = TwoEntries,
         .meanwhile =
             [](const std::string& log) {
                 std::vector<EntryValues> theirs = kTwoEntries;
                 // Their version has three entries; merging it with our one added entry gives 4.
                 theirs.push_back({.date = {2004, 5, 9}, .hundredths = 900});
                 ReplaceFromElsewhere(log, theirs);
             },
         .opened = O::Opened,
         .told = "",
         .importSays = "",
         .saved = O::Merged,
         .savedTold = "1 entry from its version was merged into your log",
         .entriesAfter = 4},
        {.name = "changed on disk, one entry in both places",
         .prepare = TwoEntries,
         .meanwhile =
             [](const std::string& log) {
                 std::vector<EntryValues> theirs = kTwoEntries;
                 // Both sides change the first entry (theirs its distance, ours its notes), so a
                 // conflict copy is made and 2 + 1 = 3 entries remain.
                 theirs[0].hundredths = 999;
                 ReplaceFromElsewhere(log, theirs);
             },
         .editsFirstEntry = true,
         .opened = O::Opened,
         .told = "",
         .importSays = "",
         .saved = O::Merged,
         .savedTold = "1 entry was changed in both places",
         .entriesAfter = 3,
         .conflictCopy = true},
    };
}

} // namespace

const std::vector<LogSituation>& LogSituations() {
    // A function-local static builds the table on first call and keeps it for the rest of the run.
    static const std::vector<LogSituation> situations = MakeSituations();
    return situations;
}

std::string Snapshot(const std::string& path) {
    struct stat info {};
    // lstat leaves a link unfollowed, and a path that does not exist gives "<missing>".
    if (::lstat(path.c_str(), &info) != 0) {
        return "<missing>";
    }
    if (S_ISDIR(info.st_mode)) {
        // A folder is marked rather than read, so it compares equal only to another folder.
        return "<folder>";
    }
    return ReadBytes(path);
}

int EntriesIn(const std::string& path) {
    LogDocument log;
    if (!log.Load(FromUtf8(path)).Ok() || !log.HasProgramBlock()) {
        // -1 tells a file that failed to load, or that has no program block, apart from a log with
        // zero entries.
        return -1;
    }
    return log.RecordCount();
}

std::vector<std::string> CopiesBeside(const std::string& log, const std::string& what) {
    const fs::path file(log);
    const std::string prefix = file.filename().string() + "." + what + "-";
    std::vector<std::string> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) {
            copies.push_back(entry.path().string());
        }
    }
    return copies;
}

void ExpectWhatIsLeft(const LogSituation& situation, const std::string& log,
                      const std::string& before) {
    // A negative entriesAfter means the file must be byte-for-byte what it was before.
    if (situation.entriesAfter < 0) {
        EXPECT_EQ(Snapshot(log), before);
    } else {
        EXPECT_EQ(EntriesIn(log), situation.entriesAfter);
    }
    const std::vector<std::string> keptAside = CopiesBeside(log, "unreadable");
    // The size is asserted first, so keptAside[0] is read only when it exists; the copy kept aside
    // must hold the original bytes exactly.
    ASSERT_EQ(keptAside.size(), situation.keptAside ? 1u : 0u);
    if (situation.keptAside) {
        EXPECT_EQ(Snapshot(keptAside[0]), before);
    }
    EXPECT_EQ(CopiesBeside(log, "conflict").size(), situation.conflictCopy ? 1u : 0u);
}

void MakeTheChange(LogDocument& log, const LogSituation& situation) {
    // Only the conflict situation edits the first entry, setting its notes so that both versions
    // change that entry.
    if (situation.editsFirstEntry) {
        EntryDraft draft{LogEntry(nullptr, &log.AppInfo()), {}, 0};
        ASSERT_TRUE(log.ReadEntry(0, draft).Ok());
        draft.notes = u"ours";
        ASSERT_TRUE(log.ReplaceEntry(0, draft).Ok());
    }
    // Every situation adds this one entry, so each entriesAfter count includes it.
    ASSERT_EQ(AddEntryRecord(log.Store(), log.AppInfo(), {.date = {2004, 5, 3}, .hundredths = 100}),
              0);
}

} // namespace fellstride::test
