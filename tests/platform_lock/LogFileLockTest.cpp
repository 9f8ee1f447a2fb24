/*
 * Checks LogFileLock. Every path to the data file must find the same lock. Locks left by dead
 * programs, or not refreshed, can be taken over. Whatever lies where the lock file goes is
 * examined without hanging. Locks made with QLockFile and by this code must respect each other.
 * When a test needs a real second holder, another process holds the lock, and the fixture kills it
 * after each test. Each test runs in its own temporary folder, with XDG_RUNTIME_DIR pointed inside
 * it.
 */
#include "platform/core/LogFileLock.h"

#include "platform/core/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>

namespace fellstride {
namespace {

using State = LogFileLock::State;

// An ASSERT inside this void helper only returns from the helper. The file is closed when QFile
// goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets both the access and modification times to the current time minus the given seconds.
void MakeOlder(const QString& path, int seconds) {
    struct timeval times[2]{};
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

// Converts a QString path into the local 8-bit bytes that LogFileLock takes.
std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class LogFileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The lock by inode lives in the runtime folder: one of the test's own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path() + "/run"));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/run"));
        // Owner-only read, write and execute (0700), as XDG runtime folders are specified to be.
        QFile(m_dir.path() + "/run")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/sub"));
        m_log = m_dir.path() + "/log.dat";
        WriteFile(m_log, "log");
    }
    void TearDown() override {
        // Kills and waits for the holder, so no holder process outlives its test.
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
    }

    // A second program takes the lock of path and keeps it.
    void HoldInAnotherProcess(const QString& path) {
        // The started program prints "locked" once it holds the lock, or "refused" if it does not.
        // Waiting for that line means the lock is surely held before the test goes on; the wait is
        // capped at 10 seconds.
        m_holder.start(QStringLiteral(LOCK_HOLDER), {path});
        ASSERT_TRUE(m_holder.waitForReadyRead(10000)) << m_holder.errorString().toStdString();
        ASSERT_EQ(m_holder.readLine().trimmed(), "locked");
    }

    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_holder;
};

TEST_F(LogFileLockTest, EverySpellingOfTheFileFindsTheSameLock) {
    // There are three link forms: a symbolic link by absolute path, one by relative path, and a
    // hard link, which shares the inode but has no link to follow.
    ASSERT_TRUE(QFile::link(m_log, m_dir.path() + "/sub/link.dat"));
    ASSERT_TRUE(QFile::link("../log.dat", m_dir.path() + "/sub/relative-link.dat"));
    ASSERT_EQ(::link(QFile::encodeName(m_log).constData(),
                     QFile::encodeName(m_dir.path() + "/sub/hard.dat").constData()),
              0);
    HoldInAnotherProcess(m_log);
    for (const char* name : {"/log.dat", "/sub/../log.dat", "/sub/link.dat",
                             "/sub/relative-link.dat", "/sub/hard.dat"}) {
        SCOPED_TRACE(name);
        LogFileLock lock(Local(m_dir.path() + QString::fromLatin1(name)));
        // HeldHere: the holder is on this computer, and the lock reports its pid.
        EXPECT_EQ(lock.TryTake(), State::HeldHere);
        EXPECT_EQ(lock.Holder().pid, m_holder.processId());
    }
    // A spelling through a link names the lock beside the real file.
    EXPECT_EQ(LogFileLock(Local(m_dir.path() + "/sub/link.dat")).LockPath(),
              Local(QFileInfo(m_log).canonicalFilePath() + ".lock"));
}

TEST_F(LogFileLockTest, LockOfAProgramThatIsGoneIsTakenOver) {
    HoldInAnotherProcess(m_log);
    m_holder.kill(); // SIGKILL: the lock file stays behind
    m_holder.waitForFinished();
    ASSERT_TRUE(QFile::exists(m_log + ".lock"));
    LogFileLock lock(Local(m_log));
    // The pid left in the file no longer runs, so TryTake takes the lock instead of reporting it
    // held.
    EXPECT_EQ(lock.TryTake(), State::Taken);
}

// What lies where the lock goes, and what becomes of it. Nothing here may
// hang: a named pipe or a device is never opened, and a file is read only up
// to a limit.
TEST_F(LogFileLockTest, WhatLiesInPlaceOfTheLockIsLookedAtBeforeItIsRead) {
    const QString lockPath = m_log + ".lock";
    struct Case {
        const char* name;
        std::function<void()> plant;
        State state;
        const char* said; // in Failure(), after Unavailable
    };
    // Contents that are not a lock, even 8 MB of digits, are treated as stale and replaced.
    // Anything but a regular file, or a link to one, is left alone and reported as Unavailable.
    const Case cases[] = {
        {"empty", [&] { WriteFile(lockPath, {}); }, State::Taken, ""},
        {"garbage", [&] { WriteFile(lockPath, "garbage"); }, State::Taken, ""},
        {"control bytes", [&] { WriteFile(lockPath, QByteArray("\x01\x02\n\n\n\n", 6)); },
         State::Taken, ""},
        {"huge", [&] { WriteFile(lockPath, QByteArray(8 << 20, '7')); }, State::Taken, ""},
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(lockPath)); }, State::Unavailable,
         "is a folder, not a lock file"},
        {"named pipe",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0); },
         State::Unavailable, "is a named pipe, not a lock file"},
        {"link to a named pipe",
         [&] {
             // The pipe is made beside the log, so the link points at a real pipe.
             ASSERT_EQ(::mkfifo(QFile::encodeName(m_log + ".fifo").constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(m_log + ".fifo", lockPath));
         },
         State::Unavailable, "is a symbolic link to a named pipe, not a lock file"},
        {"link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", lockPath)); },
         State::Unavailable, "is a symbolic link to a character device, not a lock file"},
        {"dangling link", [&] { ASSERT_TRUE(QFile::link(m_log + ".gone", lockPath)); },
         State::Unavailable, "is a symbolic link to nothing, not a lock file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        const auto start = std::chrono::steady_clock::now();
        LogFileLock lock(Local(m_log));
        EXPECT_EQ(lock.TryTake(), c.state);
        // Two seconds bound each case; opening a pipe, or reading /dev/zero without a limit, would
        // block or run far longer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        if (c.state == State::Unavailable) {
            const std::string said = ToUtf8(lock.Failure().English());
            // The message quotes the lock path and then names what was found there.
            EXPECT_NE(said.find("\"" + Local(lockPath) + "\" " + c.said), std::string::npos)
                << said;
            EXPECT_FALSE(lock.IsTaken());
        }
        // Release is called in every case, including after Unavailable.
        lock.Release();
        if (c.state == State::Taken) {
            EXPECT_FALSE(QFile::exists(lockPath)) << "a stale lock goes, and so does ours";
        }
        // Removes whichever file, pipe or folder this case planted, so the next case starts clean.
        QFile::remove(lockPath);
        QFile::remove(m_log + ".fifo");
        QDir().rmdir(lockPath);
    }
}

TEST_F(LogFileLockTest, LockFromAnotherHostIsReportedAndCanBeTakenOver) {
    // The three lines are pid, program and host; the host is not this computer's name.
    WriteFile(m_log + ".lock", "4242\nfellstride\nother-computer\n");
    // Two hours and five seconds old, which LockAgeText rounds down to "2 hours".
    MakeOlder(m_log + ".lock", 2 * 3600 + 5);
    LogFileLock lock(Local(m_log));
    ASSERT_EQ(lock.TryTake(), State::HeldElsewhere);
    EXPECT_EQ(lock.Holder().host, "other-computer");
    EXPECT_EQ(LockAgeText(lock.Holder().ageSeconds).English(), u"2 hours");
    // TakeOver replaces a lock that was reported HeldElsewhere.
    EXPECT_EQ(lock.TakeOver(), State::Taken);
}

TEST_F(LogFileLockTest, LockNotRefreshedForTwoHeartbeatsIsReportedAndCanBeTakenOver) {
    HoldInAnotherProcess(m_log);
    // Half a minute more: the clock the age is read with may still be a
    // second behind the one the file was dated with.
    MakeOlder(m_log + ".lock", 10 * 60 + 30);
    LogFileLock lock(Local(m_log));
    ASSERT_EQ(lock.TryTake(), State::HeldElsewhere);
    // The holder is alive on this computer, yet the stale date alone makes the lock HeldElsewhere.
    EXPECT_EQ(lock.Holder().host, QSysInfo::machineHostName().toStdString());
    EXPECT_EQ(LockAgeText(lock.Holder().ageSeconds).English(), u"10 minutes");
    EXPECT_EQ(lock.TakeOver(), State::Taken);
}

TEST_F(LogFileLockTest, HeartbeatKeepsTheLockTrusted) {
    LogFileLock lock(Local(m_log));
    ASSERT_EQ(lock.TryTake(), State::Taken);
    MakeOlder(m_log + ".lock", 10 * 60);
    // Refresh renews the lock's date, so a second opener sees it held here rather than stale.
    lock.Refresh();
    LogFileLock second(Local(m_log));
    EXPECT_EQ(second.TryTake(), State::HeldHere);
}

TEST_F(LogFileLockTest, MissingFolderHasNothingToLock) {
    LogFileLock lock(Local(m_dir.path() + "/missing/log.dat"));
    // With no folder there is nowhere to put the lock, and TryTake says NoFolder.
    EXPECT_EQ(lock.TryTake(), State::NoFolder);
}

// An older build locks with QLockFile: each must see the other's lock as held,
// and neither may remove it as stale.
TEST_F(LogFileLockTest, OlderBuildsLockAndThisOneSeeEachOtherHeld) {
    {
        QLockFile older(m_log + ".lock");
        // tryLock(0) returns at once instead of waiting.
        ASSERT_TRUE(older.tryLock(0));
        LogFileLock lock(Local(m_log));
        EXPECT_EQ(lock.TryTake(), State::HeldHere);
        // Even with this process's own pid, the lock is seen as held, not as already ours.
        EXPECT_EQ(lock.Holder().pid, QCoreApplication::applicationPid());
    }
    LogFileLock lock(Local(m_log));
    ASSERT_EQ(lock.TryTake(), State::Taken);
    QLockFile older(m_log + ".lock");
    // With a 30-second stale time, QLockFile could remove an old lock, but this fresh one must
    // still read as held.
    older.setStaleLockTime(std::chrono::milliseconds(30000));
    EXPECT_FALSE(older.tryLock(0));
    qint64 pid = 0;
    QString host;
    QString program;
    // getLockInfo reads the lock file this code wrote, so its pid, host and program lines must be
    // in the form QLockFile expects.
    ASSERT_TRUE(older.getLockInfo(&pid, &host, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(host, QSysInfo::machineHostName());
    EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    lock.Release();
    // After Release the file is gone, and QLockFile can take the lock.
    EXPECT_TRUE(older.tryLock(0));
}

TEST(LockAgeTextTest, SaysTheLargestWholeUnit) {
    struct Case {
        long long seconds;
        const char16_t* text;
    };
    // The text uses the largest unit that fits at least once, with the count rounded down: 3599 s
    // gives 59 minutes, and 3×86400+7000 s gives 3 days.
    for (const Case& c : {Case{0, u"0 seconds"}, Case{1, u"1 second"}, Case{59, u"59 seconds"},
                          Case{60, u"1 minute"}, Case{3599, u"59 minutes"}, Case{7200, u"2 hours"},
                          Case{86400, u"1 day"}, Case{3 * 86400 + 7000, u"3 days"}}) {
        EXPECT_EQ(LockAgeText(c.seconds).English(), c.text) << c.seconds;
    }
}

} // namespace
} // namespace fellstride

int main(int argc, char** argv) {
    // Created before the tests, so the Qt calls for the application's pid and file path have an
    // application object to ask.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
