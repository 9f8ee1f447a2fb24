// One writer per log: the lock of the data file, its heartbeat, and the
// read-only state of a log whose lock could not be taken.

#include "ui/MainView.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/LogFileLock.h"
#include "platform/settings/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace fellstride {

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// A log already open here keeps its own lock until the new one is settled.
bool MainView::LockDataFile(const QString& path) {
    if (QFileInfo(path).absolutePath() == QDir::cleanPath(ProgramDataFolder())) {
        QDir().mkpath(ProgramDataFolder());
    }
    auto lock = std::make_unique<LogFileLock>(path);
    if (m_lock && m_lock->IsTaken() && m_lock->LockPath() == lock->LockPath()) {
        return true; // held here already: the same file read again
    }
    LogFileLock::State state = lock->TryTake();
    if (state == LogFileLock::State::HeldElsewhere) {
        state = AskToTakeOverLock(*lock, path);
    }
    if (state == LogFileLock::State::HeldHere) {
        AppPrompts().Message(this,
                             QStringLiteral("The data file \"%1\" is already open in another "
                                            "%2 window.  Use that window, or close it "
                                            "and start the program again.")
                                 .arg(Native(path), ToQString(kDisplayName)),
                             ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
        return false;
    }
    m_readOnlyReason.clear();
    m_heartbeat->stop();
    m_lock = std::move(lock);
    switch (state) {
    case LogFileLock::State::Taken:
        m_heartbeat->start();
        break;
    case LogFileLock::State::HeldElsewhere:
        EnterReadOnly(QStringLiteral("another program on the computer \"%1\" holds its lock")
                          .arg(m_lock->GetHolder().host));
        break;
    case LogFileLock::State::Unavailable:
        EnterReadOnly(QStringLiteral("no lock could be taken: %1").arg(m_lock->Failure()));
        break;
    default:
        // No folder yet: nothing to protect, and the first save says why it fails.
        break;
    }
    return true;
}

// A sync tool may carry a lock from another computer, and a program may have
// stopped without its lock going: the user, who knows, decides.
LogFileLock::State MainView::AskToTakeOverLock(LogFileLock& lock, const QString& path) {
    const LogFileLock::Holder& holder = lock.GetHolder();
    const Prompts::Answer answer = AppPrompts().Message(
        this,
        QStringLiteral("The data file \"%1\" is locked by %2 on the computer \"%3\"; the lock "
                       "was last renewed %4 ago.  If that program is no longer running, you "
                       "can take the lock over; otherwise the log opens read-only.\n\n"
                       "Open the log anyway?")
            .arg(Native(path), ToQString(kDisplayName), holder.host,
                 LockAgeText(holder.ageSeconds)),
        ToQString(kDisplayName), Prompts::Icon::Question, Prompts::Buttons::YesNo);
    if (answer != Prompts::Answer::Yes) {
        return LogFileLock::State::HeldElsewhere;
    }
    return lock.TakeOver();
}

void MainView::EnterReadOnly(const QString& reason) {
    m_readOnlyReason = reason;
    m_heartbeat->stop();
    AppPrompts().Message(this,
                         QStringLiteral("The data file \"%1\" is open read-only, because %2.  "
                                        "No change can be saved; choose another data file with "
                                        "\"Data file...\" to make changes.")
                             .arg(Native(DataFilePath(m_dataFile)), reason),
                         ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
    UpdateTitle();
}

bool MainView::RefuseChange() {
    if (m_readOnlyReason.isEmpty()) {
        return false;
    }
    AppPrompts().Message(this,
                         QStringLiteral("The data file \"%1\" is open read-only, because %2.  "
                                        "Choose another data file with \"Data file...\" to "
                                        "make changes.")
                             .arg(Native(DataFilePath(m_dataFile)), m_readOnlyReason),
                         ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::Ok);
    return true;
}

void MainView::MakeHeartbeat() {
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(std::chrono::milliseconds(LogFileLock::kHeartbeat));
    connect(m_heartbeat, &QTimer::timeout, this, [this] {
        if (m_lock) {
            m_lock->Refresh();
        }
    });
}

} // namespace fellstride
