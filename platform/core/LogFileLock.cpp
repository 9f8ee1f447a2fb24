#include "platform/core/LogFileLock.h"

#include "platform/core/LockKey.h"
#include "platform/core/ProcessIdentity.h"
#include "platform/core/ProgramFolders.h"

namespace fellstride {
namespace {

// The lock by device and inode finds a program that opened the file under
// another name. Where it cannot be made, the lock beside the file still
// guards every spelling that resolves to the same name.
std::unique_ptr<LockFile> LocalLock(const LockKey& key) {
    const std::string runtime = RuntimeFolderPath();
    if (key.fileIdentity.empty() || runtime.empty()) {
        return nullptr;
    }
    return std::make_unique<LockFile>(runtime + "/fellstride-" + key.fileIdentity + ".lock");
}

} // namespace

LogFileLock::LogFileLock(const std::string& dataPath)
    : m_beside(LockKeyFor(dataPath).besidePath), m_local(LocalLock(LockKeyFor(dataPath))) {}

LogFileLock::State LogFileLock::TryTake() {
    Release();
    m_holder = {};
    switch (m_beside.Take()) {
    case LockFile::Outcome::NoFolder:
        m_state = State::NoFolder;
        return m_state;
    case LockFile::Outcome::Failed:
        m_state = State::Unavailable;
        return m_state;
    case LockFile::Outcome::Held: {
        m_holder = m_beside.Holder();
        const bool onThisHost = m_holder.host.empty() || m_holder.host == ThisHostName();
        m_state = onThisHost && m_holder.ageSeconds <= kTrustedAge.count() ? State::HeldHere
                                                                           : State::HeldElsewhere;
        return m_state;
    }
    case LockFile::Outcome::Taken:
        break;
    }
    if (m_local && m_local->Take() == LockFile::Outcome::Held) {
        m_beside.Release();
        m_holder = m_local->Holder();
        m_state = State::HeldHere;
        return m_state;
    }
    m_state = State::Taken;
    return m_state;
}

LogFileLock::State LogFileLock::TakeOver() {
    if (m_state == State::HeldElsewhere) {
        // The user chose: a program that stopped renewing its lock may still
        // keep the file open, so the lock goes even then, with the lock by
        // inode. When either cannot be removed, TryTake says so.
        m_beside.RemoveAnyway();
        if (m_local) {
            m_local->RemoveAnyway();
        }
    }
    return TryTake();
}

void LogFileLock::Refresh() {
    if (m_state != State::Taken) {
        return;
    }
    m_beside.Refresh();
    if (m_local) {
        m_local->Refresh();
    }
}

void LogFileLock::Release() {
    if (m_local) {
        m_local->Release();
    }
    m_beside.Release();
    m_state = State::Unavailable;
}

UserText LockAgeText(long long seconds) {
    if (seconds >= 86400) {
        return Counted(seconds / 86400, FS_TR("LockAge", "1 day"), FS_TR("LockAge", "%n days"));
    }
    if (seconds >= 3600) {
        return Counted(seconds / 3600, FS_TR("LockAge", "1 hour"), FS_TR("LockAge", "%n hours"));
    }
    if (seconds >= 60) {
        return Counted(seconds / 60, FS_TR("LockAge", "1 minute"), FS_TR("LockAge", "%n minutes"));
    }
    return Counted(seconds, FS_TR("LockAge", "1 second"), FS_TR("LockAge", "%n seconds"));
}

} // namespace fellstride
