#pragma once

// The situations an open log meets, in one table that the session, the window
// and "fellstride-cli import" each run, so that all three are held to the same
// outcome. Each runner opens "log.dat" in a folder of its own, makes one
// change (adds one entry) and saves it; where the user would be asked, the
// window declines and the import refuses, so both leave the file as it was.

#include "session/SessionResult.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fellstride {
class LogDocument;
}

namespace fellstride::test {

struct LogSituation {
    const char* name = "";
    // Writes log.dat and what lies beside it; returns what must stay alive
    // while the log is open (a lock held by the test itself), or null.
    std::function<std::shared_ptr<void>(const std::string& log)> prepare = {};
    // Runs once the log is open, before the change is saved; null when
    // nothing happens then. The import cannot stop in between and skips these.
    std::function<void(const std::string& log)> meanwhile = {};
    // The change also edits the first entry, as the other version did.
    bool editsFirstEntry = false;

    SessionOutcome opened = SessionOutcome::Opened;
    const char* told = "";       // a phrase of what opening tells the user; "" for nothing
    const char* importSays = ""; // a phrase the import writes on stderr as it opens; "" for nothing
    SessionOutcome saved = SessionOutcome::Saved; // what the save does (the session's outcome)
    const char* savedTold = "";                   // a phrase of what the save tells; "" for nothing
    // Entries in log.dat afterwards; -1: it is left exactly as it was.
    int entriesAfter = -1;
    bool keptAside = false;    // a ".unreadable-" copy holds the original bytes
    bool conflictCopy = false; // a ".conflict-" copy holds the other version
};

const std::vector<LogSituation>& LogSituations();

// What lies at path, to see that it was left as it was: its bytes, or its kind.
std::string Snapshot(const std::string& path);
// The records of the log at path; -1 when it is no log with a program block.
int EntriesIn(const std::string& path);
// The copies "<log>.<what>-STAMP" beside the log.
std::vector<std::string> CopiesBeside(const std::string& log, const std::string& what);

// Checks what the situation left on the disk: log.dat (before is its
// Snapshot from before it was opened), the copy kept aside and the conflict copy.
void ExpectWhatIsLeft(const LogSituation& situation, const std::string& log,
                      const std::string& before);

// The change every runner makes: one new entry, and an edit of the first
// entry where the situation asks for it.
void MakeTheChange(LogDocument& log, const LogSituation& situation);

} // namespace fellstride::test
