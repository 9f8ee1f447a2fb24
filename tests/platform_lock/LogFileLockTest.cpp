#include "platform/settings/LogFileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/time.h>

namespace fellstride {
namespace {

using State = LogFileLock::State;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void MakeOlder(const QString& path, int seconds) {
    struct timeval times[2]{};
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

class LogFileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The lock by inode lives in the runtime folder: one of the test's own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path() + "/run"));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/run"));
        QFile(m_dir.path() + "/run")
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/sub"));
        m_log = m_dir.path() + "/log.dat";
        WriteFile(m_log, "log");
    }
    void TearDown() override {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
    }

    // A second program takes the lock of path and keeps it.
    void HoldInAnotherProcess(const QString& path) {
        m_holder.start(QStringLiteral(LOCK_HOLDER), {path});
        ASSERT_TRUE(m_holder.waitForReadyRead(10000)) << m_holder.errorString().toStdString();
        ASSERT_EQ(m_holder.readLine().trimmed(), "locked");
    }

    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_holder;
};

TEST_F(LogFileLockTest, EverySpellingOfTheFileFindsTheSameLock) {
    ASSERT_TRUE(QFile::link(m_log, m_dir.path() + "/sub/link.dat"));
    ASSERT_TRUE(QFile::link("../log.dat", m_dir.path() + "/sub/relative-link.dat"));
    ASSERT_EQ(::link(QFile::encodeName(m_log).constData(),
                     QFile::encodeName(m_dir.path() + "/sub/hard.dat").constData()),
              0);
    HoldInAnotherProcess(m_log);
    for (const char* name : {"/log.dat", "/sub/../log.dat", "/sub/link.dat",
                             "/sub/relative-link.dat", "/sub/hard.dat"}) {
        SCOPED_TRACE(name);
        LogFileLock lock(m_dir.path() + QString::fromLatin1(name));
        EXPECT_EQ(lock.TryTake(), State::HeldHere);
        EXPECT_EQ(lock.GetHolder().pid, m_holder.processId());
    }
    // A spelling through a link names the lock beside the real file.
    EXPECT_EQ(LogFileLock(m_dir.path() + "/sub/link.dat").LockPath(),
              QFileInfo(m_log).canonicalFilePath() + ".lock");
}

TEST_F(LogFileLockTest, LockOfAProgramThatIsGoneIsTakenOver) {
    HoldInAnotherProcess(m_log);
    m_holder.kill(); // SIGKILL: the lock file stays behind
    m_holder.waitForFinished();
    ASSERT_TRUE(QFile::exists(m_log + ".lock"));
    LogFileLock lock(m_log);
    EXPECT_EQ(lock.TryTake(), State::Taken);
}

TEST_F(LogFileLockTest, LockWhoseContentCannotBeReadIsStale) {
    for (const QByteArray& content :
         {QByteArray(), QByteArray("garbage"), QByteArray("\x01\x02\n\n\n\n", 6)}) {
        SCOPED_TRACE(content.toStdString());
        WriteFile(m_log + ".lock", content);
        LogFileLock lock(m_log);
        EXPECT_EQ(lock.TryTake(), State::Taken);
        lock.Release();
        EXPECT_FALSE(QFile::exists(m_log + ".lock"));
    }
}

TEST_F(LogFileLockTest, LockThatCannotBeMadeSaysWhy) {
    ASSERT_TRUE(QDir().mkpath(m_log + ".lock")); // a folder in its place
    LogFileLock lock(m_log);
    EXPECT_EQ(lock.TryTake(), State::Unavailable);
    EXPECT_TRUE(lock.Failure().contains(m_log + ".lock")) << lock.Failure().toStdString();
    EXPECT_FALSE(lock.IsTaken());
}

TEST_F(LogFileLockTest, LockFromAnotherHostIsReportedAndCanBeTakenOver) {
    WriteFile(m_log + ".lock", "4242\nfellstride\nother-computer\n");
    MakeOlder(m_log + ".lock", 2 * 3600 + 5);
    LogFileLock lock(m_log);
    ASSERT_EQ(lock.TryTake(), State::HeldElsewhere);
    EXPECT_EQ(lock.GetHolder().host, "other-computer");
    EXPECT_EQ(LockAgeText(lock.GetHolder().ageSeconds), "2 hours");
    EXPECT_EQ(lock.TakeOver(), State::Taken);
}

TEST_F(LogFileLockTest, LockNotRefreshedForTwoHeartbeatsIsReportedAndCanBeTakenOver) {
    HoldInAnotherProcess(m_log);
    MakeOlder(m_log + ".lock", 10 * 60);
    LogFileLock lock(m_log);
    ASSERT_EQ(lock.TryTake(), State::HeldElsewhere);
    EXPECT_EQ(lock.GetHolder().host, QSysInfo::machineHostName());
    EXPECT_EQ(LockAgeText(lock.GetHolder().ageSeconds), "10 minutes");
    EXPECT_EQ(lock.TakeOver(), State::Taken);
}

TEST_F(LogFileLockTest, HeartbeatKeepsTheLockTrusted) {
    LogFileLock lock(m_log);
    ASSERT_EQ(lock.TryTake(), State::Taken);
    MakeOlder(m_log + ".lock", 10 * 60);
    lock.Refresh();
    LogFileLock second(m_log);
    EXPECT_EQ(second.TryTake(), State::HeldHere);
}

TEST_F(LogFileLockTest, MissingFolderHasNothingToLock) {
    LogFileLock lock(m_dir.path() + "/missing/log.dat");
    EXPECT_EQ(lock.TryTake(), State::NoFolder);
}

} // namespace
} // namespace fellstride

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
