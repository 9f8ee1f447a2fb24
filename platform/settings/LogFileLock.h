#pragma once

// One writer per log. The lock is taken on the file the data file's path
// finally names (LockKeyFor), so every spelling and every link of the same file
// meets the same lock. A lock is stale, and taken over without a word, when
// its content cannot be read or its program is gone from this computer. A
// lock from another computer (a sync tool may carry one along), or one its
// program stopped refreshing, cannot be judged here: the caller names its host
// and age to the user, who may take it over.

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace fellstride {

class LogFileLock {
public:
    // A running program refreshes its lock this often; a lock not refreshed
    // for two heartbeats is no longer trusted.
    static constexpr std::chrono::seconds kHeartbeat{60};
    static constexpr std::chrono::seconds kTrustedAge = 2 * kHeartbeat;

    enum class State {
        Taken,         // this program holds the lock
        HeldHere,      // a program running on this computer holds it
        HeldElsewhere, // held from another computer, or not refreshed: ask the user
        Unavailable,   // no lock can be made (no room, no permission, a folder in the way)
        NoFolder,      // the data file's folder does not exist: there is nothing to protect yet
    };

    struct Holder {
        QString host;
        qint64 pid = 0;
        qint64 ageSeconds = 0;
    };

    explicit LogFileLock(const QString& dataPath);
    ~LogFileLock();
    LogFileLock(const LogFileLock&) = delete;
    LogFileLock& operator=(const LogFileLock&) = delete;

    State TryTake();
    // After HeldElsewhere, when the user chose to: removes the other lock and
    // takes it; the state TryTake would then give.
    State TakeOver();
    // Tells other programs that this one is still running.
    void Refresh();
    void Release();

    bool IsTaken() const { return m_state == State::Taken; }
    // Who holds the lock after HeldHere or HeldElsewhere.
    const Holder& GetHolder() const { return m_holder; }
    // Why no lock could be made, after Unavailable; one sentence.
    const QString& Failure() const { return m_failure; }
    const QString& LockPath() const { return m_besidePath; }

private:
    State TakeBeside();
    State TakeLocal();
    State Unavailable(const QString& why);

    QString m_dataPath;
    QString m_besidePath;
    QString m_localPath;
    std::unique_ptr<QLockFile> m_beside;
    std::unique_ptr<QLockFile> m_local;
    State m_state = State::Unavailable;
    Holder m_holder;
    QString m_failure;
};

// "2 hours", "5 minutes", "40 seconds": the age of a lock for a message.
QString LockAgeText(qint64 seconds);

} // namespace fellstride
