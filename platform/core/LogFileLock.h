#pragma once

// One writer per log. The lock is taken on the file the data file's path
// finally names (LockKeyFor), so every spelling and every link of the same file
// meets the same lock: a lock file beside the data file for programs on any
// computer that sees the folder, and one by device and inode in the runtime
// folder for programs on this computer. A lock is stale, and taken over
// without a word, when its content names no process or a process gone from
// this computer. A lock from another computer (a sync tool may carry one
// along), or one its program stopped renewing, cannot be judged here: the
// caller names its host and age to the user, who may take it over.
//
// The lock files keep the name and the layout of an older build's QLockFile,
// and either build sees the other's lock as held.

#include "platform/core/LockFile.h"
#include "platform/core/LockHolder.h"
#include "platform/core/UserText.h"

#include <chrono>
#include <memory>
#include <string>

namespace fellstride {

class LogFileLock {
public:
    // The owner renews its lock this often (Refresh); a lock not renewed for
    // two heartbeats is no longer trusted.
    static constexpr std::chrono::seconds kHeartbeat{60};
    static constexpr std::chrono::seconds kTrustedAge = 2 * kHeartbeat;

    enum class State {
        Taken,         // this program holds the lock
        HeldHere,      // a program running on this computer holds it
        HeldElsewhere, // held from another computer, or not renewed: ask the user
        Unavailable,   // no lock can be made (no permission, something else in its place)
        NoFolder,      // the data file's folder does not exist: there is nothing to protect yet
    };

    explicit LogFileLock(const std::string& dataPath);
    LogFileLock(const LogFileLock&) = delete;
    LogFileLock& operator=(const LogFileLock&) = delete;

    State TryTake();
    // After HeldElsewhere, when the user chose to: removes the other lock and
    // takes it; the state TryTake would then give.
    State TakeOver();
    // Tells other programs that this one is still running; the owner calls
    // it every kHeartbeat.
    void Refresh();
    void Release();

    bool IsTaken() const { return m_state == State::Taken; }
    // Who holds the lock after HeldHere or HeldElsewhere.
    const LockHolder& Holder() const { return m_holder; }
    // Why no lock could be made, after Unavailable: one clause.
    const UserText& Failure() const { return m_beside.Failure(); }
    const std::string& LockPath() const { return m_beside.Path(); }

private:
    LockFile m_beside;
    std::unique_ptr<LockFile> m_local;
    State m_state = State::Unavailable;
    LockHolder m_holder;
};

// "2 hours", "5 minutes", "40 seconds": the age of a lock for a message.
UserText LockAgeText(long long seconds);

} // namespace fellstride
