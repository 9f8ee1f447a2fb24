#pragma once

// The open log for its whole life: the lock of its data file, reading it (or
// starting a new log), keeping a file that was not read whole aside before the
// first save replaces it, noticing and merging what other programs wrote,
// saving, moving to another file, and the changes a failed save leaves
// waiting. The window and the command line open their log through it, so they
// agree on every case.
//
// It never asks the user anything. Where the user must decide, an operation
// returns that outcome and the session offers the follow-up: TakeOverLock()
// or DeclineLock() after LockedElsewhere; Open() again, of the same file or
// another, after Unreadable; Save(), SaveAs() or closing anyway after
// ChangesWaiting.

#include "model/LogDocument.h"
#include "model/LogItemFile.h"
#include "platform/core/LogFileLock.h"
#include "platform/core/UserText.h"
#include "session/SessionResult.h"

#include <memory>
#include <optional>
#include <string>

namespace fellstride {

class FileWatch;

class LogSession {
public:
    enum class Access {
        Edit,    // the lock is taken and changes are saved
        Inspect, // read without a lock and never written; a missing or damaged file
                 // gives no log (the command line's list, summary and check)
    };

    // watch, when given, must outlive the session.
    explicit LogSession(FileWatch* watch = nullptr);
    ~LogSession();
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;

    // Reads the file at path in place of whatever was open. For editing, a log
    // whose lock cannot be had opens read-only, with the reason in the message.
    SessionResult Open(const std::string& path, Access access = Access::Edit);
    // Saves the changes waiting, then opens path in place of the open log,
    // which stays, with its lock, when they cannot be saved or path is locked.
    SessionResult SwitchTo(const std::string& path);
    // After LockedElsewhere. Taking the lock over goes on with the operation
    // that found it; declining opens the log read-only, or drops a SaveAs.
    SessionResult TakeOverLock();
    SessionResult DeclineLock();

    // Writes the log: the original of a file not read whole is kept aside
    // first, and another program's version is merged. A failed save leaves
    // the changes waiting (IsModified) until a save succeeds.
    SessionResult Save();
    // Saves the log to path, where it lives from then on under that file's
    // lock. The log stays where it was when that fails.
    SessionResult SaveAs(const std::string& path);

    // After the watch fired: when nothing waits to be saved, another program's
    // complete version is read in place of the log. One that replaced the
    // log's own save at once is merged and saved instead (Merged).
    SessionResult ReloadIfChanged();
    // ChangesWaiting while a failed save's changes wait, else NothingWaiting.
    SessionResult ReadyToClose() const;
    // How often the owner calls RefreshLock.
    static constexpr std::chrono::seconds kHeartbeat = LogFileLock::kHeartbeat;
    // Renews the lock; the owner calls it every kHeartbeat.
    void RefreshLock();

    LogDocument& Log() { return m_log; }
    const LogDocument& Log() const { return m_log; }
    // What belongs to the log's items but the data file has no room for (the
    // retirement distances), kept beside the file: read with the log, and
    // written beside the file the log is saved to under another name.
    LogItemFile& Items() { return m_items; }
    // A log with its block and categories is open: every command can run.
    bool HasLog() const { return m_log.IsUsable(); }
    // Changes are refused: no lock, the file could not be read or kept aside,
    // or it was opened only to be read.
    bool IsReadOnly() const { return !m_readOnlyReason.IsEmpty(); }
    // Why changes are refused, one clause; empty while they are saved.
    const UserText& ReadOnlyReason() const { return m_readOnlyReason; }
    // What the user is told when a change is refused; empty while changes are saved.
    UserText Refusal() const;
    // A save failed, and its changes wait.
    bool IsModified() const { return m_modified; }
    bool HoldsLock() const { return m_lock && m_lock->IsTaken(); }
    // The file the log is read from and saved to; empty before the first Open.
    const std::string& Path() const { return m_path; }

private:
    enum class Purpose { Open, SaveAs };
    // A lock on its way: taken, or waiting for the user's choice.
    struct LockStep {
        Purpose purpose = Purpose::Open;
        std::string path;
        std::unique_ptr<LogFileLock> lock;
    };

    SessionResult Lock(Purpose purpose, const std::string& path);
    SessionResult Settle(LockStep step, LogFileLock::State state);
    SessionResult Decline(LockStep step);
    // Reads the file the step locked (or could not lock: readOnlyReason).
    SessionResult Read(LockStep step, UserText readOnlyReason);
    SessionResult Inspect(const std::string& path);
    // Saves the log to the file the step locked, which it lives in from then on.
    SessionResult MoveTo(LockStep step);
    // False, with the reason, when a log opened without its folder finds the
    // lock taken by another program once the folder is there.
    bool LockOnceTheFolderIsThere(SessionResult& failure);
    // The original of a file not read whole, copied aside before the first
    // save replaces it; false when no copy could be made.
    bool KeepOriginal(SessionResult& failure);
    SessionResult WriteMerged();
    void Reset(const std::string& path, Access access);
    void UpdateWatch();

    FileWatch* m_watch = nullptr;
    LogDocument m_log;
    LogItemFile m_items{std::string()};
    Access m_access = Access::Edit;
    std::unique_ptr<LogFileLock> m_lock;
    std::optional<LockStep> m_pending;
    std::string m_path;
    // Why changes are refused; empty while they are saved.
    UserText m_readOnlyReason;
    bool m_modified = false;
    // Where the original goes before the first save; empty when it needs no keeping.
    std::string m_keepAs;
    // Where it went; told with the save that replaced it.
    std::string m_keptAt;
};

} // namespace fellstride
