#include "platform/settings/LogFileLock.h"

#include "platform/core/LockKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/time.h>

namespace fellstride {
namespace {

std::unique_ptr<QLockFile> MakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Age is judged here, against the heartbeat, and only after asking.
    lock->setStaleLockTime(0);
    return lock;
}

// Tries once more after removing a lock whose content cannot be read: it was
// left half made, or it is no lock of ours at all.
bool TakeOrClearUnreadable(QLockFile& lock) {
    if (lock.tryLock(0)) {
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.error() != QLockFile::LockFailedError || lock.getLockInfo(&pid, &host, &app)) {
        return false;
    }
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

void Touch(const QString& path) {
    // A lock that cannot be touched only looks older to others, who then ask.
    (void)::utimes(QFile::encodeName(path).constData(), nullptr);
}

} // namespace

LogFileLock::LogFileLock(const QString& dataPath) : m_dataPath(dataPath) {
    const LockKey key = LockKeyFor(QFile::encodeName(dataPath).toStdString());
    m_besidePath = QFile::decodeName(QByteArray::fromStdString(key.besidePath));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!key.fileIdentity.empty() && !runtime.isEmpty()) {
        m_localPath = runtime + QStringLiteral("/fellstride-") +
                      QString::fromStdString(key.fileIdentity) + QStringLiteral(".lock");
    }
}

LogFileLock::~LogFileLock() {
    Release();
}

LogFileLock::State LogFileLock::TryTake() {
    Release();
    m_holder = {};
    m_failure.clear();
    if (!QFileInfo(QFileInfo(m_besidePath).absolutePath()).isDir()) {
        m_state = State::NoFolder;
        return m_state;
    }
    m_state = TakeBeside();
    if (m_state == State::Taken) {
        m_state = TakeLocal();
        if (m_state != State::Taken) {
            m_beside->unlock();
        }
    }
    return m_state;
}

LogFileLock::State LogFileLock::TakeBeside() {
    m_beside = MakeLock(m_besidePath);
    if (TakeOrClearUnreadable(*m_beside)) {
        return State::Taken;
    }
    switch (m_beside->error()) {
    case QLockFile::LockFailedError:
        break;
    case QLockFile::PermissionError:
        return Unavailable(QStringLiteral("you may not create the lock file \"%1\"")
                               .arg(QDir::toNativeSeparators(m_besidePath)));
    default:
        return Unavailable(QStringLiteral("the lock file \"%1\" could not be made or read")
                               .arg(QDir::toNativeSeparators(m_besidePath)));
    }
    if (!m_beside->getLockInfo(&m_holder.pid, &m_holder.host, nullptr)) {
        return Unavailable(QStringLiteral("the lock file \"%1\" cannot be read or removed")
                               .arg(QDir::toNativeSeparators(m_besidePath)));
    }
    const QDateTime touched = QFileInfo(m_besidePath).lastModified();
    m_holder.ageSeconds = std::max<qint64>(0, touched.secsTo(QDateTime::currentDateTime()));
    const bool onThisHost = m_holder.host.isEmpty() || m_holder.host == QSysInfo::machineHostName();
    // Qt has already cleared the lock of a program gone from this computer.
    return onThisHost && m_holder.ageSeconds <= kTrustedAge.count() ? State::HeldHere
                                                                    : State::HeldElsewhere;
}

// The lock by device and inode finds a program that opened the file under
// another name. Where it cannot be made, the lock beside the file still
// guards every spelling that resolves to the same name.
LogFileLock::State LogFileLock::TakeLocal() {
    if (m_localPath.isEmpty()) {
        return State::Taken;
    }
    m_local = MakeLock(m_localPath);
    if (TakeOrClearUnreadable(*m_local) || m_local->error() != QLockFile::LockFailedError) {
        return State::Taken;
    }
    if (!m_local->getLockInfo(&m_holder.pid, &m_holder.host, nullptr)) {
        return State::Taken;
    }
    m_holder.ageSeconds = std::max<qint64>(
        0, QFileInfo(m_localPath).lastModified().secsTo(QDateTime::currentDateTime()));
    return State::HeldHere;
}

LogFileLock::State LogFileLock::Unavailable(const QString& why) {
    m_failure = why;
    return State::Unavailable;
}

LogFileLock::State LogFileLock::TakeOver() {
    if (m_beside && m_state == State::HeldElsewhere) {
        // The user chose: a program that stopped refreshing its lock may
        // still keep the file open, so the lock goes even then, with the lock
        // by inode. When either cannot be removed, TryTake says so.
        (void)QFile::remove(m_besidePath);
        if (!m_localPath.isEmpty()) {
            (void)QFile::remove(m_localPath);
        }
    }
    return TryTake();
}

void LogFileLock::Refresh() {
    if (m_state != State::Taken) {
        return;
    }
    Touch(m_besidePath);
    if (m_local && m_local->isLocked()) {
        Touch(m_localPath);
    }
}

void LogFileLock::Release() {
    if (m_local) {
        m_local->unlock();
    }
    if (m_beside) {
        m_beside->unlock();
    }
    m_state = State::Unavailable;
}

QString LockAgeText(qint64 seconds) {
    struct Unit {
        qint64 seconds;
        const char* one;
        const char* many;
    };
    static constexpr Unit kUnits[] = {
        {86400, "day", "days"}, {3600, "hour", "hours"}, {60, "minute", "minutes"}};
    for (const Unit& unit : kUnits) {
        if (seconds >= unit.seconds) {
            const qint64 count = seconds / unit.seconds;
            return QStringLiteral("%1 %2").arg(count).arg(
                QString::fromLatin1(count == 1 ? unit.one : unit.many));
        }
    }
    return QStringLiteral("%1 %2").arg(seconds).arg(
        QString::fromLatin1(seconds == 1 ? "second" : "seconds"));
}

} // namespace fellstride
