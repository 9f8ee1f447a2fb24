// What the session does beyond opening and one save: follow-ups after a
// question, moving to another file, the changes a failed save leaves waiting,
// reading another program's version again, and what only the lock's holder does.

#include "SessionFolder.h"

#include "model/EquipmentRetirement.h"
#include "model/SettingsStore.h"
#include "platform/core/LogFileLock.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "tests/support/LogSituations.h"
#include "tests/support/TestLog.h"

#include <filesystem>
#include <sys/stat.h>

namespace fellstride::test {
namespace {

namespace fs = std::filesystem;
using O = SessionOutcome;

// Reduces a result's message to its English text in UTF-8, so tests can match whole messages or
// look for a phrase inside one.
std::string Told(const SessionResult& result) {
    return ToUtf8(result.message.English());
}

// Adds one record through the open log's own store and fails the test unless the add returns 0;
// each test here counts entries afterwards, so one call always means exactly one more entry on
// disk after a successful save.
void AddEntry(LogSession& session) {
    ASSERT_EQ(AddEntryRecord(session.Log().Store(), session.Log().AppInfo(),
                             {.date = {2005, 1, 1}, .hundredths = 100}),
              0);
}

// Every test starts from log.dat in its own scratch folder, written with one entry, so a log that
// gets one AddEntry and is saved holds 2.
class LogSessionTest : public SessionTest {
protected:
    void SetUp() override {
        m_log = File("log.dat");
        WriteTestLog(FromUtf8(m_log), {}, {{.date = {2004, 5, 1}, .hundredths = 500}});
    }

    // Writes the lock file beside the log by hand, naming the computer "laptop", without any
    // LogFileLock in this process; the session then answers LockedElsewhere and asks the user,
    // where a lock held in this process gives LockedHere.
    void WriteForeignLock(const std::string& log) {
        WriteText(log + ".lock", "4242\nfellstride\nlaptop\n");
    }

    std::string m_log;
};

TEST_F(LogSessionTest, FailedSaveLeavesTheChangesWaitingUntilOneSucceeds) {
    const std::string folder = File("missing");
    const std::string log = folder + "/log.dat";
    LogSession session(&m_watch);
    EXPECT_EQ(session.Open(log).outcome, O::Created);
    // Nothing waits before the first change, so the later ChangesWaiting can only come from the
    // failed save.
    EXPECT_EQ(session.ReadyToClose().outcome, O::NothingWaiting);
    AddEntry(session);

    const SessionResult failed = session.Save();
    EXPECT_EQ(failed.outcome, O::NotSaved);
    EXPECT_NE(Told(failed).find("the folder does not exist"), std::string::npos) << Told(failed);
    // The failed save must leave the changes marked as modified; otherwise closing would drop them
    // without asking.
    EXPECT_TRUE(session.IsModified());
    const SessionResult waiting = session.ReadyToClose();
    EXPECT_EQ(waiting.outcome, O::ChangesWaiting);
    EXPECT_EQ(Told(waiting), "The last changes could not be saved to \"" + log + "\".");

    // Once the folder exists the same session saves the changes it kept, and the file gets the one
    // entry added above.
    fs::create_directory(folder);
    EXPECT_EQ(session.Save().outcome, O::Saved);
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(EntriesIn(log), 1);
}

// A new log whose folder did not exist opens without a lock; it is taken by
// the first save that finds the folder, before the file is written.
TEST_F(LogSessionTest, LogOpenedWithoutItsFolderLocksItWithTheFirstSave) {
    const std::string folder = File("later");
    const std::string log = folder + "/log.dat";
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(log).outcome, O::Created);
    EXPECT_FALSE(session.HoldsLock());
    fs::create_directory(folder);
    {
        // A lock taken first in this process makes the session's own attempt to lock at save fail,
        // and the check below shows the file is not written before the lock is held.
        LogFileLock other(log);
        ASSERT_EQ(other.TryTake(), LogFileLock::State::Taken);
        const SessionResult refused = session.Save();
        EXPECT_EQ(refused.outcome, O::NotSaved);
        EXPECT_NE(Told(refused).find("already open in another"), std::string::npos)
            << Told(refused);
        EXPECT_FALSE(fs::exists(log));
    }
    // The other lock ends with its scope, so this save can take the lock and then write the file.
    EXPECT_EQ(session.Save().outcome, O::Saved);
    EXPECT_TRUE(session.HoldsLock());
    // A second LogFileLock in the same process reports HeldHere, which shows the session now holds
    // the lock.
    LogFileLock other(log);
    EXPECT_EQ(other.TryTake(), LogFileLock::State::HeldHere);
}

TEST_F(LogSessionTest, SaveAsMovesTheLogAndItsLock) {
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    AddEntry(session);
    const std::string other = File("other.dat");
    // The new file gets the old entry plus the added one, 2 in all, while the old file keeps its 1
    // because SaveAs writes only under the new name.
    const SessionResult moved = session.SaveAs(other);
    EXPECT_EQ(moved.outcome, O::Saved) << Told(moved);
    EXPECT_EQ(session.Path(), other);
    EXPECT_EQ(m_watch.watched, other);
    EXPECT_EQ(EntriesIn(other), 2);
    EXPECT_EQ(EntriesIn(m_log), 1);
    // The lock moved with it.
    LogFileLock left(m_log);
    EXPECT_EQ(left.TryTake(), LogFileLock::State::Taken);
    LogFileLock taken(other);
    EXPECT_EQ(taken.TryTake(), LogFileLock::State::HeldHere);
}

// The values of the log's items are read with it and follow it to a new name;
// another log's items of the same id do not see them.
TEST_F(LogSessionTest, ItemValuesStayWithTheirLog) {
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    {
        // The braces end the settings store before SaveAs moves the log, so the value is in the
        // session's items when they move.
        SettingsStore items(session.Items());
        WriteRetirementKm(items, 7, 600.0f);
    }
    const std::string other = File("other.dat");
    ASSERT_EQ(session.SaveAs(other).outcome, O::Saved);
    const std::string third = File("third.dat");
    WriteTestLog(FromUtf8(third), {}, {});
    // The renamed log and the file it came from both carry 600 for id 7, and a log that never had
    // the value reads 0 for the same id.
    for (const auto& [path, km] : {std::pair{other, 600.0f}, {m_log, 600.0f}, {third, 0.0f}}) {
        SCOPED_TRACE(path);
        LogSession reader;
        // Inspect access opens each file without locking it, so the three readers do not get in
        // one another's way.
        ASSERT_EQ(reader.Open(path, LogSession::Access::Inspect).outcome, O::Opened);
        SettingsStore items(reader.Items());
        EXPECT_EQ(ReadRetirementKm(items, 7), km);
    }
}

TEST_F(LogSessionTest, SaveAsToALockedFileLeavesTheLogWhereItWas) {
    const std::string other = File("other.dat");
    WriteTestLog(FromUtf8(other), {}, {});
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    AddEntry(session);
    {
        LogFileLock held(other);
        ASSERT_EQ(held.TryTake(), LogFileLock::State::Taken);
        // A lock held in this process is refused at once with LockedHere and no question to
        // answer.
        EXPECT_EQ(session.SaveAs(other).outcome, O::LockedHere);
    }
    WriteForeignLock(other);
    // A lock from another computer instead gives a question, answered below by DeclineLock or
    // TakeOverLock.
    const SessionResult asked = session.SaveAs(other);
    EXPECT_EQ(asked.outcome, O::LockedElsewhere);
    EXPECT_NE(Told(asked).find("otherwise the log is not saved there"), std::string::npos);
    // Declining leaves the session on its first file, and the locked file keeps its 0 entries.
    EXPECT_EQ(session.DeclineLock().outcome, O::NotSaved);
    EXPECT_EQ(session.Path(), m_log);
    EXPECT_EQ(EntriesIn(other), 0);

    // Taking the lock over goes on with the save.
    ASSERT_EQ(session.SaveAs(other).outcome, O::LockedElsewhere);
    // TakeOverLock answers the question of the SaveAs just before it and completes that save,
    // moving the session to the other file with both entries.
    EXPECT_EQ(session.TakeOverLock().outcome, O::Saved);
    EXPECT_EQ(session.Path(), other);
    EXPECT_EQ(EntriesIn(other), 2);
}

TEST_F(LogSessionTest, LockFromAnotherComputerTakenOverOpensTheLogForChanges) {
    WriteForeignLock(m_log);
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::LockedElsewhere);
    EXPECT_FALSE(session.HasLog()) << "nothing is read before the user decides";
    const SessionResult opened = session.TakeOverLock();
    EXPECT_EQ(opened.outcome, O::Opened);
    EXPECT_EQ(Told(opened), "");
    EXPECT_TRUE(session.HoldsLock());
    EXPECT_FALSE(session.IsReadOnly());
    // After the takeover the lock file no longer names the other computer, so the lock is now
    // written for this program.
    EXPECT_EQ(ReadText(m_log + ".lock").find("laptop"), std::string::npos);
    // No question is left to answer.
    EXPECT_EQ(session.TakeOverLock().outcome, O::Refused);
}

TEST_F(LogSessionTest, SwitchKeepsTheOpenLogWhenTheOtherFileIsLocked) {
    const std::string other = File("other.dat");
    WriteTestLog(FromUtf8(other), {}, {{}, {}, {}});
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    {
        LogFileLock held(other);
        ASSERT_EQ(held.TryTake(), LogFileLock::State::Taken);
        // A locked target leaves the session on m_log, still holding its lock and the 1 record it
        // read.
        EXPECT_EQ(session.SwitchTo(other).outcome, O::LockedHere);
        EXPECT_EQ(session.Path(), m_log);
        EXPECT_TRUE(session.HoldsLock());
        EXPECT_EQ(session.Log().RecordCount(), 1);
    }
    // Switching to the file already open is reported as SameFile, without reopening it.
    EXPECT_EQ(session.SwitchTo(m_log).outcome, O::SameFile);
    // Once the other file is free the switch reads its 3 records, moves the watch and lets go of
    // the lock on m_log.
    EXPECT_EQ(session.SwitchTo(other).outcome, O::Opened);
    EXPECT_EQ(session.Log().RecordCount(), 3);
    EXPECT_EQ(m_watch.watched, other);
    LogFileLock left(m_log);
    EXPECT_EQ(left.TryTake(), LogFileLock::State::Taken) << "the file left is no longer locked";
}

TEST_F(LogSessionTest, SwitchSavesWhatWaitsFirstAndStaysWhenItCannot) {
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    AddEntry(session);
    // An owner-read-only log makes the save fail, so the added entry is left waiting.
    fs::permissions(m_log, fs::perms::owner_read);
    ASSERT_EQ(session.Save().outcome, O::NotSaved);
    const std::string other = File("other.dat");
    // SwitchTo first tries to save what waits; when that fails it refuses to switch and keeps
    // m_log open, so the changes are not lost.
    const SessionResult refused = session.SwitchTo(other);
    EXPECT_EQ(refused.outcome, O::NotSwitched);
    EXPECT_NE(Told(refused).find("write-protected"), std::string::npos) << Told(refused);
    EXPECT_EQ(session.Path(), m_log);

    fs::permissions(m_log, fs::perms::owner_read | fs::perms::owner_write);
    // With write access back, the switch saves the 2 entries to m_log first, then creates
    // other.dat because it does not exist yet.
    EXPECT_EQ(session.SwitchTo(other).outcome, O::Created);
    EXPECT_EQ(EntriesIn(m_log), 2);
}

// The disk as the copy of an original sees it: full, or failing once.
class CopyFaults : public FileCalls {
public:
    explicit CopyFaults(bool full) : m_full(full) {}
    // Keeps the return of the real call but reports no free bytes when m_full is set, so the copy
    // of the original finds no room.
    int FreeBytes(int fd, std::uint64_t& bytes) override {
        const int result = FileCalls::FreeBytes(fd, bytes);
        if (m_full) {
            bytes = 0;
        }
        return result;
    }
    // Without m_full only the first sync fails, with EIO, because m_failures is 0 only on the
    // first call; later syncs go to the real call.
    int Fsync(int fd) override {
        if (!m_full && m_failures++ == 0) {
            errno = EIO;
            return -1;
        }
        return FileCalls::Fsync(fd);
    }

private:
    bool m_full;
    int m_failures = 0;
};

// Without a copy of what could not be read, nothing may replace it. A
// passing fault is tried again; a full disk stops only the save: the changes
// wait, the log stays writable, and the next save tries again.
TEST_F(LogSessionTest, OriginalThatCannotBeKeptAsideStopsOnlyThatSave) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full disk" : "one failing sync");
        const std::string folder = File(full ? "full" : "failing");
        fs::create_directory(folder);
        const std::string log = folder + "/log.dat";
        // 300 bytes of 'x' are no readable log, so Open reports Damaged, and the first save must
        // keep this original aside.
        WriteText(log, std::string(300, 'x'));
        LogSession session(&m_watch);
        ASSERT_EQ(session.Open(log).outcome, O::Damaged);
        AddEntry(session);
        CopyFaults faults(full);
        // The faulty calls are set for the one save only and cleared right after it, so the checks
        // and the second save use the real disk.
        SetDefaultFileCalls(&faults);
        const SessionResult first = session.Save();
        SetDefaultFileCalls(nullptr);
        if (full) {
            EXPECT_EQ(first.outcome, O::NotSaved);
            EXPECT_NE(Told(first).find("the disk is full"), std::string::npos) << Told(first);
            EXPECT_NE(Told(first).find("so your log was not saved"), std::string::npos)
                << Told(first);
            EXPECT_FALSE(session.IsReadOnly());
            EXPECT_TRUE(session.IsModified());
            // With no room for the copy the original is untouched, and the folder holds just the
            // log and its lock, with no partial copy or temporary left.
            EXPECT_EQ(ReadText(log), std::string(300, 'x'));
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
                << "the log and its lock only";
        }
        // In the failing-sync round the first save already succeeded after its retry, so it is the
        // result checked; in the full-disk round a second save runs without faults.
        const SessionResult saved = full ? session.Save() : first;
        EXPECT_EQ(saved.outcome, O::Saved);
        EXPECT_NE(Told(saved).find("the original has been kept"), std::string::npos) << Told(saved);
        // Exactly one copy of the original lies beside the log holding the 300 bytes, and the log
        // itself now holds only the added entry.
        const std::vector<std::string> kept = CopiesBeside(log, "unreadable");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadText(kept.front()), std::string(300, 'x'));
        EXPECT_EQ(EntriesIn(log), 1);
    }
}

// A disk that fails the folder's sync, or every look at the file.
class DiskFaults : public FileCalls {
public:
    enum class Fault { FolderSync, Stat };
    explicit DiskFaults(Fault fault) : m_fault(fault) {}
    // Only a sync of a directory fails, found with fstat and S_ISDIR, so the file's own data still
    // reaches the disk.
    int Fsync(int fd) override {
        struct stat info {};
        if (m_fault == Fault::FolderSync && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            errno = EIO;
            return -1;
        }
        return FileCalls::Fsync(fd);
    }
    // With the Stat fault every look at a file fails with EIO, whatever the path.
    int Stat(const char* path, struct stat& info) override {
        if (m_fault == Fault::Stat) {
            errno = EIO;
            return -1;
        }
        return FileCalls::Stat(path, info);
    }

private:
    Fault m_fault;
};

// Each outcome is told as it is: a save in place that the disk did not
// confirm is saved, and leaves no false "changed by another program" behind;
// a file that cannot be looked at is no change by another program.
TEST_F(LogSessionTest, SaveTellsWhatTheDiskDid) {
    struct Case {
        DiskFaults::Fault fault;
        O outcome;
        const char* told;
        int entries;
    };
    // The folder-sync case still writes both entries and is told as Saved but not confirmed; the
    // stat case writes nothing and keeps the 1 entry on disk.
    const Case cases[] = {
        {DiskFaults::Fault::FolderSync, O::Saved, "Your log was saved, but not confirmed.", 2},
        {DiskFaults::Fault::Stat, O::NotSaved, "the disk reported an input/output error", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        const std::string log = File(c.fault == DiskFaults::Fault::Stat ? "stat.dat" : "sync.dat");
        WriteTestLog(FromUtf8(log), {}, {{.date = {2004, 5, 1}, .hundredths = 500}});
        LogSession session(&m_watch);
        ASSERT_EQ(session.Open(log).outcome, O::Opened);
        AddEntry(session);
        DiskFaults faults(c.fault);
        SetDefaultFileCalls(&faults);
        const SessionResult saved = session.Save();
        SetDefaultFileCalls(nullptr);
        EXPECT_EQ(saved.outcome, c.outcome);
        EXPECT_NE(Told(saved).find(c.told), std::string::npos) << Told(saved);
        // Neither case may be told as a change by another program, since the disk fault alone
        // caused what was seen.
        EXPECT_EQ(Told(saved).find("Another program"), std::string::npos) << Told(saved);
        EXPECT_EQ(EntriesIn(log), c.entries);
        // The next save runs without faults, succeeds and tells nothing, so the fault left no
        // state behind.
        const SessionResult next = session.Save();
        EXPECT_EQ(next.outcome, O::Saved);
        EXPECT_EQ(Told(next), "");
    }
}

// A save puts a new file under the log's name: another name of the same
// file keeps the old version, and the user is told so when the log opens.
TEST_F(LogSessionTest, HardLinkedLogIsNamedBeforeASaveSplitsIt) {
    const std::string other = File("other-name.dat");
    // A hard link gives the same file a second name, so before the save both names read the one
    // entry.
    fs::create_hard_link(m_log, other);
    LogSession session(&m_watch);
    const SessionResult opened = session.Open(m_log);
    EXPECT_EQ(opened.outcome, O::Opened);
    EXPECT_NE(Told(opened).find("has other names as well (hard links)"), std::string::npos)
        << Told(opened);
    AddEntry(session);
    EXPECT_EQ(session.Save().outcome, O::Saved);
    // The save puts a new file under m_log's name, so it has 2 entries while the other name keeps
    // the old file with 1.
    EXPECT_EQ(EntriesIn(m_log), 2);
    EXPECT_EQ(EntriesIn(other), 1);
}

TEST_F(LogSessionTest, OtherVersionIsReadAgainOnlyWhenNothingWaits) {
    LogSession session(&m_watch);
    ASSERT_EQ(session.Open(m_log).outcome, O::Opened);
    EXPECT_EQ(session.ReloadIfChanged().outcome, O::Unchanged);
    // The new version is written beside the log and renamed over it, so the log's name points at a
    // different file.
    WriteTestLog(FromUtf8(m_log + ".new"), {}, {{}, {}});
    fs::rename(m_log + ".new", m_log);
    // Clearing the recorded path shows whether the reload sets the watch again.
    m_watch.watched.clear();
    const SessionResult reloaded = session.ReloadIfChanged();
    EXPECT_EQ(reloaded.outcome, O::Reloaded);
    EXPECT_EQ(Told(reloaded),
              "The data file was changed by another program and has been read again.");
    EXPECT_EQ(session.Log().RecordCount(), 2);
    EXPECT_EQ(m_watch.watched, m_log) << "the watch is set up again after every change";

    // A failed save's changes wait: the next save merges instead.
    AddEntry(session);
    fs::permissions(m_log, fs::perms::owner_read);
    // The failed save leaves the added entry waiting in the session.
    ASSERT_EQ(session.Save().outcome, O::NotSaved);
    fs::permissions(m_log, fs::perms::owner_read | fs::perms::owner_write);
    WriteTestLog(FromUtf8(m_log + ".new"), {}, {{}, {}, {}});
    fs::rename(m_log + ".new", m_log);
    // With changes waiting, the version renamed in is not read; the session keeps its 3 records,
    // the 2 read before plus the added one.
    EXPECT_EQ(session.ReloadIfChanged().outcome, O::Unchanged);
    EXPECT_EQ(session.Log().RecordCount(), 3);
}

TEST_F(LogSessionTest, OnlyTheLockHolderRemovesLeftoverTemporaries) {
    // The first name is removed by a session that holds the lock; the second has a different
    // ending and must survive both rounds.
    const std::string leftover = File(".log.dat.fellstride-save-ab12cd");
    const std::string unrelated = File(".log.dat.fellstride-save-notours!");
    // The read-only round runs first, and both files are written again each round, so each round
    // starts with the leftover present.
    for (const bool holder : {false, true}) {
        SCOPED_TRACE(holder ? "holder" : "read-only");
        WriteText(leftover, "half a log");
        WriteText(unrelated, "someone else's");
        if (holder) {
            // Removing the lock file lets this round's open take the lock; the other round puts a
            // lock from another computer there instead.
            fs::remove(m_log + ".lock");
        } else {
            WriteForeignLock(m_log);
        }
        LogSession session(&m_watch);
        SessionResult opened = session.Open(m_log);
        // Only the round with the other computer's lock gets the question, and declining opens the
        // log read-only.
        if (opened.outcome == O::LockedElsewhere) {
            opened = session.DeclineLock();
            EXPECT_NE(Told(opened).find("is open read-only, because another program on the "
                                        "computer \"laptop\" holds its lock"),
                      std::string::npos)
                << Told(opened);
            EXPECT_EQ(m_watch.watched, "") << "a read-only log follows no changes";
        }
        EXPECT_EQ(opened.outcome, O::Opened);
        // The leftover is removed only when the session holds the lock; in the read-only round it
        // is still there.
        EXPECT_EQ(fs::exists(leftover), !holder);
        EXPECT_TRUE(fs::exists(unrelated));
    }
}

TEST_F(LogSessionTest, InspectingNeverLocksNorMakesANewLog) {
    LogSession session(&m_watch);
    // Inspect access opens without a lock file and read-only, so any save is refused.
    EXPECT_EQ(session.Open(m_log, LogSession::Access::Inspect).outcome, O::Opened);
    EXPECT_FALSE(session.HoldsLock());
    EXPECT_FALSE(fs::exists(m_log + ".lock"));
    EXPECT_TRUE(session.IsReadOnly());
    EXPECT_EQ(session.Save().outcome, O::Refused);

    const std::string absent = File("absent.dat");
    // Inspecting a missing file reports Missing and leaves no log open, rather than making a new
    // log as a normal Open does.
    const SessionResult missing = session.Open(absent, LogSession::Access::Inspect);
    EXPECT_EQ(missing.outcome, O::Missing);
    EXPECT_EQ(Told(missing), "The data file \"" + absent + "\" does not exist.");
    EXPECT_FALSE(session.HasLog());
    EXPECT_FALSE(fs::exists(absent));
}

} // namespace
} // namespace fellstride::test
