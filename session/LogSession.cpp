#include "session/LogSession.h"

#include "platform/core/BackupCopy.h"
#include "platform/core/FileWatch.h"
#include "platform/core/LockKey.h"
#include "platform/core/ProgramFolders.h"
#include "platform/core/Utf8.h"
#include "session/KeptCopy.h"
#include "session/LogReading.h"
#include "session/OtherVersionMerge.h"
#include "session/SessionMessages.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fellstride {
namespace {

// Every spelling of one file, links included, names the same lock.
bool SameFile(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() && LockKeyFor(a).besidePath == LockKeyFor(b).besidePath;
}

bool Exists(const std::string& path) {
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0;
}

} // namespace

LogSession::LogSession(FileWatch* watch) : m_watch(watch) {}

LogSession::~LogSession() = default;

SessionResult LogSession::Open(const std::string& path, Access access) {
    m_pending.reset();
    if (access == Access::Inspect) {
        return Inspect(path);
    }
    MakeDataFolderFor(path);
    return Lock(Purpose::Open, path);
}

SessionResult LogSession::Inspect(const std::string& path) {
    m_lock.reset();
    Reset(path, Access::Inspect);
    m_items.Open(path);
    m_readOnlyReason = OnlyReadReason();
    const LogReading reading = ReadLogFile(m_log, path, false);
    return {reading.outcome, InspectFailure(path, reading)};
}

SessionResult LogSession::SwitchTo(const std::string& path) {
    m_pending.reset();
    UserText saved;
    if (m_modified) {
        SessionResult save = Save();
        if (m_modified) {
            return {SessionOutcome::NotSwitched, std::move(save.message)};
        }
        saved = std::move(save.message);
    }
    if (HasLog() && SameFile(path, m_path)) {
        return {SessionOutcome::SameFile, std::move(saved)};
    }
    MakeDataFolderFor(path);
    SessionResult opened = Lock(Purpose::Open, path);
    opened.message = Paragraphs(std::move(saved), std::move(opened.message));
    return opened;
}

// A log already open here keeps its own lock until the new one is settled.
SessionResult LogSession::Lock(Purpose purpose, const std::string& path) {
    LockStep step{purpose, path, nullptr};
    if (HoldsLock() && SameFile(path, m_path)) {
        // Held here already: the same file read again.
        step.lock = std::move(m_lock);
        return Settle(std::move(step), LogFileLock::State::Taken);
    }
    step.lock = std::make_unique<LogFileLock>(path);
    const LogFileLock::State state = step.lock->TryTake();
    return Settle(std::move(step), state);
}

SessionResult LogSession::Settle(LockStep step, LogFileLock::State state) {
    switch (state) {
    case LogFileLock::State::HeldHere:
        return {SessionOutcome::LockedHere, LockedHereMessage(step.path)};
    case LogFileLock::State::HeldElsewhere: {
        // A sync tool may carry a lock from another computer, and a program
        // may have stopped without its lock going: the user, who knows, decides.
        SessionResult asked{SessionOutcome::LockedElsewhere,
                            LockedElsewhereMessage(step.path, step.lock->Holder(),
                                                   step.purpose == Purpose::SaveAs)};
        m_pending = std::move(step);
        return asked;
    }
    case LogFileLock::State::Unavailable: {
        if (step.purpose == Purpose::SaveAs) {
            return {SessionOutcome::NotSaved,
                    SaveAsWithoutLockMessage(step.path, step.lock->Failure())};
        }
        // Taken before the step moves into Read.
        UserText reason = NoLockReason(step.lock->Failure());
        return Read(std::move(step), std::move(reason));
    }
    case LogFileLock::State::Taken:
    case LogFileLock::State::NoFolder:
        // No folder yet: nothing to protect, and the first save says why it fails.
        break;
    }
    return step.purpose == Purpose::SaveAs ? MoveTo(std::move(step)) : Read(std::move(step), {});
}

SessionResult LogSession::TakeOverLock() {
    if (!m_pending) {
        return {SessionOutcome::Refused, {}};
    }
    LockStep step = std::move(*m_pending);
    m_pending.reset();
    const LogFileLock::State state = step.lock->TakeOver();
    // A lock that would not go is not asked about again.
    if (state == LogFileLock::State::HeldElsewhere) {
        return Decline(std::move(step));
    }
    return Settle(std::move(step), state);
}

SessionResult LogSession::DeclineLock() {
    if (!m_pending) {
        return {SessionOutcome::Refused, {}};
    }
    LockStep step = std::move(*m_pending);
    m_pending.reset();
    return Decline(std::move(step));
}

SessionResult LogSession::Decline(LockStep step) {
    if (step.purpose == Purpose::SaveAs) {
        return {SessionOutcome::NotSaved, {}};
    }
    UserText reason = HeldElsewhereReason(step.lock->Holder());
    return Read(std::move(step), std::move(reason));
}

SessionResult LogSession::Read(LockStep step, UserText readOnlyReason) {
    m_lock = std::move(step.lock);
    Reset(step.path, Access::Edit);
    m_items.Open(step.path);
    m_readOnlyReason = std::move(readOnlyReason);
    const LogReading reading = ReadLogFile(m_log, m_path, true);
    if (reading.outcome == SessionOutcome::Unreadable ||
        reading.outcome == SessionOutcome::CouldNotCreate) {
        // No new log may take the place of a file that is there.
        m_lock.reset();
        m_readOnlyReason = UnreadableReason();
        UpdateWatch();
        return {reading.outcome, OpenedMessage(m_path, reading, {})};
    }
    if (HoldsLock()) {
        // Killed saves of an earlier run left these; only the lock holder may remove them.
        (void)m_log.RemoveLeftoverTemporaries();
    }
    // A file that was there but not read whole, or not a log at all, must not
    // vanish under the first save.
    if (reading.outcome == SessionOutcome::NoProgramBlock ||
        reading.outcome == SessionOutcome::Damaged) {
        m_keepAs = KeptCopyPath(m_path, kUnreadableCopy);
    }
    UpdateWatch();
    UserText told = OpenedMessage(m_path, reading, m_keepAs);
    if (m_log.ReadFileHasOtherNames() && !IsReadOnly()) {
        told = Paragraphs(std::move(told), OtherNamesMessage(m_path));
    }
    if (IsReadOnly()) {
        told = Paragraphs(ReadOnlyMessage(m_path, m_readOnlyReason), std::move(told));
    }
    return {reading.outcome, std::move(told)};
}

SessionResult LogSession::Save() {
    if (!HasLog()) {
        return {SessionOutcome::Refused, {}};
    }
    if (IsReadOnly()) {
        return {SessionOutcome::Refused, Refusal()};
    }
    m_modified = true;
    if (SessionResult failure; !LockOnceTheFolderIsThere(failure) || !KeepOriginal(failure)) {
        return failure;
    }
    MakeDataFolderFor(m_path);
    SessionResult saved = WriteMerged();
    if (saved.outcome == SessionOutcome::NotSaved) {
        return saved;
    }
    m_modified = false;
    UpdateWatch();
    if (!m_keptAt.empty()) {
        saved.message = Paragraphs(KeptOriginalMessage(m_keptAt, m_path), std::move(saved.message));
        m_keptAt.clear();
    }
    if (const FileError unconfirmed = m_log.LastFileError();
        unconfirmed.step == FileStep::FolderSync) {
        saved.message =
            Paragraphs(SavedNotConfirmedMessage(m_path, unconfirmed), std::move(saved.message));
    }
    return saved;
}

// Merges what another program wrote, then saves; a version that takes the
// file's place meanwhile is merged too, and the log saved again, a few
// times at most.
SessionResult LogSession::WriteMerged() {
    constexpr int kRounds = 4;
    UserText told;
    bool merged = false;
    std::vector<std::string> needless;
    for (int round = 1;; ++round) {
        if (round > 1 && !m_log.DisplacedVersion().empty()) {
            OtherVersionMerge setAside =
                MergeSetAsideVersion(m_log, m_path, m_log.DisplacedVersion());
            told = Paragraphs(std::move(told), std::move(setAside.message));
            needless.push_back(setAside.needlessCopy);
            merged = true;
        }
        if (m_log.ChangedOnDisk()) {
            OtherVersionMerge merge = MergeOtherVersion(m_log, m_path);
            told = Paragraphs(std::move(told), std::move(merge.message));
            if (!merge.mayGoOn) {
                return {SessionOutcome::NotSaved, std::move(told)};
            }
            merged = true;
        }
        if (!m_log.Save(KeptCopyPath(m_path, kConflictCopy)).Ok()) {
            const FileError failure = m_log.LastFileError();
            if (failure.step == FileStep::Overtaken && round < kRounds) {
                continue;
            }
            return {SessionOutcome::NotSaved,
                    Paragraphs(std::move(told), SaveErrorMessage(m_path, failure))};
        }
        if (m_log.ReplacedRightAfterSave() && round < kRounds) {
            continue; // what replaced it lacks this save: merged, and saved again
        }
        if (m_log.DisplacedVersion().empty()) {
            break;
        }
        if (round == kRounds) {
            told =
                Paragraphs(std::move(told), SetAsideKeptMessage(m_path, m_log.DisplacedVersion()));
            break;
        }
    }
    // Every entry of these copies is in the log now saved.
    for (const std::string& copy : needless) {
        if (!copy.empty()) {
            (void)::unlink(copy.c_str());
        }
    }
    return {merged ? SessionOutcome::Merged : SessionOutcome::Saved, std::move(told)};
}

// A log opened while its folder did not exist had nothing to lock; the first
// save that finds the folder takes the lock before it writes.
bool LogSession::LockOnceTheFolderIsThere(SessionResult& failure) {
    if (!m_lock || m_lock->IsTaken()) {
        return true;
    }
    MakeDataFolderFor(m_path);
    switch (m_lock->TryTake()) {
    case LogFileLock::State::Taken:
    case LogFileLock::State::NoFolder:
        return true;
    case LogFileLock::State::HeldHere:
        failure = {SessionOutcome::NotSaved, LockedHereMessage(m_path)};
        return false;
    case LogFileLock::State::HeldElsewhere:
        failure = {SessionOutcome::NotSaved,
                   SaveAsWithoutLockMessage(m_path, HeldElsewhereReason(m_lock->Holder()))};
        return false;
    case LogFileLock::State::Unavailable:
        break;
    }
    failure = {SessionOutcome::NotSaved, SaveAsWithoutLockMessage(m_path, m_lock->Failure())};
    return false;
}

bool LogSession::KeepOriginal(SessionResult& failure) {
    if (m_keepAs.empty()) {
        return true;
    }
    if (Exists(m_path)) {
        FileError copy = CopyForBackup(m_path, m_keepAs);
        if (copy.Failed() && copy.kind == FileKind::Regular) {
            // A passing fault of the disk, or a name taken since it was told.
            m_keepAs = KeptCopyPath(m_path, kUnreadableCopy);
            copy = CopyForBackup(m_path, m_keepAs);
        }
        if (copy.Failed()) {
            // Saving now would lose the only copy of what could not be read;
            // the next save tries again.
            failure = {SessionOutcome::NotSaved, BackupFailedMessage(m_path, copy)};
            return false;
        }
        m_keptAt = m_keepAs;
    }
    m_keepAs.clear();
    return true;
}

SessionResult LogSession::SaveAs(const std::string& path) {
    if (!HasLog()) {
        return {SessionOutcome::Refused, {}};
    }
    if (SameFile(path, m_path)) {
        return Save();
    }
    m_pending.reset();
    MakeDataFolderFor(path);
    return Lock(Purpose::SaveAs, path);
}

SessionResult LogSession::MoveTo(LockStep step) {
    if (!m_log.SaveAs(FromPathBytes(step.path)).Ok()) {
        // The step's lock goes with it; the log's own stays.
        return {SessionOutcome::NotSaved, SaveErrorMessage(step.path, m_log.LastFileError())};
    }
    m_lock = std::move(step.lock);
    // The file left behind is not replaced, so nothing of it needs keeping aside.
    Reset(step.path, Access::Edit);
    UpdateWatch();
    if (!m_items.MoveTo(step.path)) {
        return {SessionOutcome::Saved,
                ItemsNotMovedMessage(LogItemFile::PathBeside(step.path), m_items.LastError())};
    }
    return {SessionOutcome::Saved, {}};
}

SessionResult LogSession::ReloadIfChanged() {
    UpdateWatch();
    // A change waiting to be saved is merged by that save instead.
    if (!HasLog() || IsReadOnly() || m_modified || !m_log.ChangedOnDisk()) {
        return {SessionOutcome::Unchanged, {}};
    }
    if (m_log.ReplacedRightAfterSave()) {
        // Its version grew from the one before the last save, and lacks what
        // that save wrote: read in place of the log, it would lose that.
        SessionResult saved = Save();
        return {saved.outcome == SessionOutcome::NotSaved ? SessionOutcome::NotSaved
                                                          : SessionOutcome::Merged,
                std::move(saved.message)};
    }
    if (!m_log.ReloadFromDisk().Ok()) {
        // Not complete yet: its next change brings another notice.
        return {SessionOutcome::Unchanged, {}};
    }
    // What is on the disk now read whole: nothing of it needs keeping aside.
    m_keepAs.clear();
    return {SessionOutcome::Reloaded, ReloadedMessage()};
}

SessionResult LogSession::ReadyToClose() const {
    if (m_modified) {
        return {SessionOutcome::ChangesWaiting, ChangesWaitingMessage(m_path)};
    }
    return {SessionOutcome::NothingWaiting, {}};
}

void LogSession::RefreshLock() {
    if (m_lock) {
        m_lock->Refresh();
    }
}

UserText LogSession::Refusal() const {
    return IsReadOnly() ? RefusalMessage(m_path, m_readOnlyReason) : UserText();
}

void LogSession::Reset(const std::string& path, Access access) {
    m_access = access;
    m_path = path;
    m_readOnlyReason = {};
    m_modified = false;
    m_keepAs.clear();
    m_keptAt.clear();
}

// Only a log that may be saved follows other programs' changes.
void LogSession::UpdateWatch() {
    if (m_watch == nullptr) {
        return;
    }
    const bool follows = m_access == Access::Edit && HasLog() && !IsReadOnly();
    m_watch->Watch(follows ? m_path : std::string());
}

} // namespace fellstride
