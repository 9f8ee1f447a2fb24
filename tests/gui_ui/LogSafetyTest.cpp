// The window's side of keeping the log safe: its lock, a log that must open
// read-only, a data file that is there but cannot be read, and save errors
// that name their real cause.

#include "WindowTestSupport.h"

#include "model/EntryDraft.h"
#include "model/LogEntry.h"
#include "platform/core/FileCalls.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites path with bytes and truncates anything already there. An ASSERT_TRUE inside a void
// helper returns only from this helper, so the calling test keeps running after a failed open.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Before any test body runs, the DataFile setting points at a two-entry log at
// Home()/logs/log.dat. m_holder is a second process that some tests start to hold the log's lock.
class LogSafetyTest : public WindowTest {
protected:
    // The welcome is skipped and the log and setting are written before any test calls Start(), so
    // Start() finds the setting already naming this file.
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        m_path = Home() + "/logs/log.dat";
        ASSERT_TRUE(QDir().mkpath(Home() + "/logs"));
        WriteLogFile(m_path, {{.date = {2004, 5, 1}, .hundredths = 500},
                              {.date = {2004, 5, 2}, .hundredths = 700}});
        WriteSetting(setting::DataFile, m_path);
    }
    // A lock holder that is still running would keep the lock and outlive the test, so it is
    // killed and waited for before the base tear-down.
    void TearDown() override {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
        WindowTest::TearDown();
    }

    // Every change is refused with a message, and the file stays as it was.
    void ExpectChangesRefused(const QByteArray& before) {
        // One Ok is queued for the Save refusal and one for the refusal to delete row 0. Exactly
        // two prompts must appear.
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Ok);
        Frame().OnCommand(Command::Save);
        m_prompts.QueueAnswer(Answer::Ok);
        List().SelectRow(0);
        View().DeleteSelectedEntry();
        // ASSERT stops here if a message is missing or extra, because the loop below would
        // otherwise check the wrong texts.
        ASSERT_EQ(m_prompts.Shown().size(), 2u);
        for (const auto& shown : m_prompts.Shown()) {
            EXPECT_TRUE(shown.text.contains("is open read-only")) << shown.text.toStdString();
        }
        EXPECT_EQ(FileBytes(m_path), before);
        EXPECT_TRUE(Frame().windowTitle().endsWith(" (read-only)"))
            << Frame().windowTitle().toStdString();
    }

    QString m_path;
    QProcess m_holder;
};

// The log is reached through a symbolic link while another process, started from LOCK_HOLDER,
// holds the lock on the real path. The start must still find that lock and stop.
TEST_F(LogSafetyTest, SecondProcessOnAnotherSpellingOfTheFileEndsTheStart) {
    ASSERT_TRUE(QFile::link(m_path, Home() + "/link.dat"));
    m_holder.start(QStringLiteral(LOCK_HOLDER), {m_path});
    // Waits up to 10 s for the holder to print "locked", so the window is started only once the
    // lock is really held.
    ASSERT_TRUE(m_holder.waitForReadyRead(10000));
    ASSERT_EQ(m_holder.readLine().trimmed(), "locked");
    const QByteArray before = FileBytes(m_path);

    WriteSetting(setting::DataFile, Home() + "/link.dat");
    m_prompts.QueueAnswer(Answer::Ok);
    // Start() must return false here. The single message, answered Ok, ends the start instead of
    // falling back to read-only, and the file bytes stay unchanged.
    EXPECT_FALSE(Start());
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("already open"));
    EXPECT_EQ(FileBytes(m_path), before);
}

TEST_F(LogSafetyTest, LockThatCannotBeTakenOpensTheLogReadOnly) {
    // Creating the lock file fails because a folder already sits at the lock's path.
    ASSERT_TRUE(QDir().mkpath(m_path + ".lock")); // a folder where the lock goes
    const QByteArray before = FileBytes(m_path);
    m_prompts.QueueAnswer(Answer::Ok);
    // One Ok answers the read-only notice. Both entries still load, and ExpectChangesRefused then
    // checks that saving and deleting are refused.
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("is open read-only, because no lock could "
                                                     "be taken"))
        << m_prompts.MessageTexts()[0].toStdString();
    EXPECT_TRUE(View().IsReadOnly());
    EXPECT_EQ(List().Model().rowCount(), 2);
    ExpectChangesRefused(before);
}

TEST_F(LogSafetyTest, LockFromAnotherComputerIsNamedAndMayBeTakenOver) {
    struct Case {
        Answer answer;
        bool readOnly;
    };
    // Two passes on the same log. Declining the other computer's lock must leave the log
    // read-only, and taking it over must make it writable.
    for (const Case& c : {Case{Answer::No, true}, Case{Answer::Yes, false}}) {
        SCOPED_TRACE(c.readOnly ? "declined" : "taken over");
        // The lock file's text names the computer "laptop", which the question must repeat.
        WriteBytes(m_path + ".lock", "4242\nfellstride\nlaptop\n");
        struct timeval times[2]{};
        ::gettimeofday(&times[0], nullptr);
        // Access and modification times are both set three days back, which the question must
        // report as "3 days ago".
        times[0].tv_sec -= 3 * 86400;
        times[1] = times[0];
        ASSERT_EQ(::utimes(QFile::encodeName(m_path + ".lock").constData(), times), 0);
        const QByteArray before = FileBytes(m_path);

        // Prompts from the previous pass are cleared. The read-only notice needs its own Ok only
        // when the lock is declined.
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(c.answer);
        if (c.readOnly) {
            m_prompts.QueueAnswer(Answer::Ok); // the read-only message
        }
        ASSERT_TRUE(Start());
        // The first message is the takeover question, asked before any read-only notice.
        const QString question = m_prompts.MessageTexts()[0];
        EXPECT_TRUE(question.contains("on the computer \"laptop\"")) << question.toStdString();
        EXPECT_TRUE(question.contains("3 days ago")) << question.toStdString();
        EXPECT_EQ(m_prompts.Shown()[0].buttons, Prompts::Buttons::YesNoDefaultNo)
            << "Enter keeps the other computer's lock";
        EXPECT_EQ(View().IsReadOnly(), c.readOnly);
        if (c.readOnly) {
            ExpectChangesRefused(before);
        } else {
            // After a takeover the lock file carries this machine's host name, and a new entry
            // saves, giving 3 records in the file.
            EXPECT_TRUE(FileBytes(m_path + ".lock").contains(QSysInfo::machineHostName().toUtf8()));
            AddEntryAndCommit({.date = {2004, 5, 3}, .hundredths = 100});
            EXPECT_EQ(RecordsInFile(m_path), 3);
        }
        // Stop() runs between passes so the next Start() meets the rewritten lock file.
        Stop();
    }
}

TEST_F(LogSafetyTest, StartRemovesLeftoverTemporariesOfKilledSaves) {
    // Only the first name is expected to be removed. The second shares the same prefix but must be
    // left alone.
    const QString leftover = Home() + "/logs/.log.dat.fellstride-save-ab12cd";
    const QString unrelated = Home() + "/logs/.log.dat.fellstride-save-notours!";
    WriteBytes(leftover, "half a log");
    WriteBytes(unrelated, "someone else's");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(unrelated));
}

TEST_F(LogSafetyTest, DataFileThatCannotBeReadIsNeverReplacedByANewLog) {
    struct Case {
        const char* name;
        const char* what;
    };
    const QString pipe = Home() + "/logs/pipe.dat";
    // A FIFO is made at pipe.dat with mode 0600. The expected message calls it a named pipe rather
    // than a missing file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = Home() + "/logs/folder.dat";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case& c : {Case{"pipe.dat", "is a named pipe, not a data file"},
                          Case{"folder.dat", "is a folder, not a data file"}}) {
        SCOPED_TRACE(c.name);
        const QString path = Home() + "/logs/" + c.name;
        WriteSetting(setting::DataFile, path);
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Yes); // try again
        m_prompts.QueueAnswer(Answer::No);  // then choose another file ...
        m_prompts.QueueFile(std::nullopt);  // ... but choose none
        ASSERT_TRUE(Start());               // the program runs on, without a log
        // The first refusal and the retry each describe the path, so exactly two messages appear.
        // Neither may say "not found".
        ASSERT_EQ(m_prompts.MessageTexts().size(), 2);
        for (const QString& text : m_prompts.MessageTexts()) {
            EXPECT_TRUE(text.contains(c.what)) << text.toStdString();
            EXPECT_FALSE(text.contains("not found"));
        }
        EXPECT_TRUE(View().IsReadOnly());
        // With no log open, the list is empty and New Entry is disabled. A forced commit must not
        // create a file, so the folder stays a folder and the pipe stays a non-folder.
        EXPECT_EQ(List().Model().rowCount(), 0);
        EXPECT_FALSE(Frame().CommandAction(Command::NewEntry)->isEnabled());
        View().CommitChanges(true);
        EXPECT_EQ(QFileInfo(path).isDir(), c.name == QStringLiteral("folder.dat"));
        Stop();
    }

    // Choosing another file opens it, and "DataFile" names it from then on.
    WriteSetting(setting::DataFile, pipe);
    m_prompts.ClearShown();
    // No declines the pipe, and the queued file picks the fixture's log. That log then opens
    // writable with both entries and becomes View().DataFile().
    m_prompts.QueueAnswer(Answer::No);
    m_prompts.QueueFile(m_path);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(View().IsReadOnly());
    EXPECT_EQ(List().Model().rowCount(), 2);
    EXPECT_EQ(View().DataFile(), m_path);
}

// No room for a copy of the original: the save waits, and the log stays
// writable for the save that follows once there is room.
TEST_F(LogSafetyTest, FailedBackupOfAnUnreadableFileLeavesItUntouchedAndTheChangesWaiting) {
    // A 300-byte file of 'x' is not a readable log. The start warns once, and that warning is
    // answered Ok.
    const QByteArray junk(300, 'x');
    WriteBytes(m_path, junk);
    m_prompts.QueueAnswer(Answer::Ok); // "Data File Not Read Whole"
    ASSERT_TRUE(Start());
    // A FileCalls override whose FreeBytes reports 0 free bytes with a 0 return, so the save finds
    // no room for the copy.
    class FullDisk : public FileCalls {
        int FreeBytes(int, std::uint64_t& bytes) override {
            bytes = 0;
            return 0;
        }
    } full;
    // The override is installed only for the one Save and removed at once, so the second Save
    // below sees the real disk.
    SetDefaultFileCalls(&full);
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Answer::Ok);
    Frame().OnCommand(Command::Save);
    SetDefaultFileCalls(nullptr);
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("so your log was not saved"))
        << m_prompts.MessageTexts()[0].toStdString();
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("the disk is full"));
    // The unreadable file keeps its exact bytes, and the log stays writable with its changes still
    // pending.
    EXPECT_EQ(FileBytes(m_path), junk);
    EXPECT_FALSE(View().IsReadOnly());
    EXPECT_TRUE(View().IsModified());

    // With room again the save goes through. Its message says the original was kept, the log is no
    // longer modified, and the file no longer holds the junk.
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Answer::Ok);
    Frame().OnCommand(Command::Save);
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("the original has been kept"));
    EXPECT_FALSE(View().IsModified());
    EXPECT_NE(FileBytes(m_path), junk);
}

TEST_F(LogSafetyTest, SaveToAWriteProtectedFileFailsAndSaysSo) {
    ASSERT_TRUE(Start());
    // Mode 0444 is set only after Start(), so the failure appears at save time rather than at
    // opening.
    ASSERT_EQ(::chmod(QFile::encodeName(m_path).constData(), 0444), 0);
    const QByteArray before = FileBytes(m_path);
    m_prompts.QueueAnswer(Answer::Ok);
    // The commit's save fails. The message names the path, the file keeps its bytes, and the new
    // entry stays pending.
    AddEntryAndCommit({.date = {2004, 5, 3}, .hundredths = 100});
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("is write-protected, so it was not replaced"))
        << m_prompts.MessageTexts()[0].toStdString();
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains(m_path));
    EXPECT_EQ(FileBytes(m_path), before);
    EXPECT_TRUE(View().IsModified());
}

// What a sync tool does: write the other computer's version beside the file
// and rename it over.
void ReplaceFromElsewhere(const QString& path, const std::vector<test::EntryValues>& entries) {
    // The version is written to a ".sync-tmp" sibling and renamed over path. The log's path then
    // names a different file, much as a sync tool leaves it.
    const QString other = path + ".sync-tmp";
    QFile::remove(other);
    WriteLogFile(other, entries);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
              0);
}

// Gives the names, not the paths, of the files in folder that match log.dat.conflict-*.
QStringList ConflictCopies(const QString& folder) {
    return QDir(folder).entryList({"log.dat.conflict-*"}, QDir::Files);
}

TEST_F(LogSafetyTest, VersionWrittenElsewhereIsMergedBeforeTheSave) {
    ASSERT_TRUE(Start());
    // The other version adds 5/9 and ours adds 5/3. Both must land, giving 4 records and no
    // conflict copy.
    ReplaceFromElsewhere(m_path, {{.date = {2004, 5, 1}, .hundredths = 500},
                                  {.date = {2004, 5, 2}, .hundredths = 700},
                                  {.date = {2004, 5, 9}, .hundredths = 900}});
    m_prompts.QueueAnswer(Answer::Ok);
    AddEntryAndCommit({.date = {2004, 5, 3}, .hundredths = 100});
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("1 entry from its version was merged"))
        << m_prompts.MessageTexts()[0].toStdString();
    // Both computers' new entries are in the file and on the screen.
    EXPECT_EQ(RecordsInFile(m_path), 4);
    EXPECT_EQ(List().Model().rowCount(), 4);
    EXPECT_TRUE(ConflictCopies(Home() + "/logs").isEmpty());

    // Merged once: the next save just saves.
    AddEntryAndCommit({.date = {2004, 5, 4}, .hundredths = 100});
    // MessageTexts is not cleared and no answer is queued, so a size still of 1 shows that this
    // save raised no message.
    EXPECT_EQ(m_prompts.MessageTexts().size(), 1);
    EXPECT_EQ(RecordsInFile(m_path), 5);
}

TEST_F(LogSafetyTest, VersionThatCannotBeMergedIsKeptBesideTheLog) {
    struct Case {
        const char* name;
        bool readable; // a log that changed the same entry, else no log at all
        const char* said;
    };
    // Two merges that cannot succeed: the same entry edited on both sides, or bytes that are not a
    // log. In both cases the other version must be kept as one conflict copy.
    for (const Case& c :
         {Case{"both changed one entry", true, "1 entry was changed in both places"},
          Case{"not a log", false, "could not be read"}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a one-entry log, so the log ends with 1 record in either case.
        QFile::remove(m_path);
        WriteLogFile(m_path, {{.date = {2004, 5, 1}, .hundredths = 500}});
        ASSERT_TRUE(Start());
        QByteArray theirs;
        if (c.readable) {
            // Their version sets entry 0's hundredths to 999. Its exact bytes are kept to compare
            // against the conflict copy.
            ReplaceFromElsewhere(m_path, {{.date = {2004, 5, 1}, .hundredths = 999}});
            theirs = FileBytes(m_path);
            // Ours changes the same entry another way.
            EntryDraft draft{LogEntry(nullptr, &View().Log().AppInfo()), {}, 0};
            ASSERT_TRUE(View().Log().ReadEntry(0, draft).Ok());
            draft.notes = u"ours";
            ASSERT_TRUE(View().Log().ReplaceEntry(0, draft).Ok());
        } else {
            // 200 bytes of 'x' are moved in by rename, the same way ReplaceFromElsewhere replaces
            // the file.
            theirs = QByteArray(200, 'x');
            WriteBytes(m_path + ".sync-tmp", theirs);
            ASSERT_EQ(::rename(QFile::encodeName(m_path + ".sync-tmp").constData(),
                               QFile::encodeName(m_path).constData()),
                      0);
        }
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Ok);
        View().CommitChanges(true);
        // Exactly one conflict copy must hold their bytes unchanged. The message must name the
        // copy, and nothing may stay pending.
        const QStringList kept = ConflictCopies(Home() + "/logs");
        ASSERT_EQ(kept.size(), 1);
        const QString keptPath = Home() + "/logs/" + kept[0];
        EXPECT_EQ(FileBytes(keptPath), theirs);
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        EXPECT_TRUE(m_prompts.MessageTexts()[0].contains(c.said))
            << m_prompts.MessageTexts()[0].toStdString();
        EXPECT_TRUE(m_prompts.MessageTexts()[0].contains(keptPath));
        EXPECT_EQ(RecordsInFile(m_path), 1);
        EXPECT_FALSE(View().IsModified());
        Stop();
        // The copy is removed so the next pass's ConflictCopies finds only its own.
        QFile::remove(keptPath);
    }
}

TEST_F(LogSafetyTest, FileReplacedWhileNothingIsPendingIsReadAgainKeepingTheSelection) {
    ASSERT_TRUE(Start());
    // Record 0 is selected through its row. After the reload, which adds an earlier-dated entry,
    // the selection is checked by record index rather than by row.
    const int firstRow = List().Model().RowOfRecord(0);
    List().SelectRow(firstRow);
    // The other version drops nothing and adds one entry in front.
    ReplaceFromElsewhere(m_path, {{.date = {2004, 5, 1}, .hundredths = 500},
                                  {.date = {2004, 5, 2}, .hundredths = 700},
                                  {.date = {2004, 4, 1}, .hundredths = 900}});
    // With nothing pending the replaced file is read again unprompted. qWaitFor keeps the event
    // loop running for up to 5 s until 3 rows show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().Model().rowCount() == 3; }, 5000));
    EXPECT_EQ(View().RecordIndexOfRow(-1), 0);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
    const auto* statusLine = View().findChild<QLabel*>(QStringLiteral("statusLine"));
    ASSERT_NE(statusLine, nullptr);
    EXPECT_TRUE(statusLine->text().contains("read again")) << statusLine->text().toStdString();

    // The watch goes on after the rename.
    ReplaceFromElsewhere(m_path, {{.date = {2004, 5, 1}, .hundredths = 500}});
    // A second replacement, made after the first rename, must also be noticed, bringing the list
    // down to 1 row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().Model().rowCount() == 1; }, 5000));
}

} // namespace
} // namespace fellstride::uitest
