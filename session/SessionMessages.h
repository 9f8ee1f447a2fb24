#pragma once

// What the session tells the user, in one place, as sentences the window
// translates and the command line prints in English.

#include "platform/core/FileError.h"
#include "platform/core/LockHolder.h"
#include "platform/core/UserText.h"

#include <string>

namespace fellstride {

struct LogReading;

// Two messages one after the other; either may be empty.
UserText Paragraphs(UserText first, UserText second);

// How a file opened for editing was read; empty when there is nothing to say.
// keptAs: where the original goes before the first save.
UserText OpenedMessage(const std::string& path, const LogReading& reading,
                       const std::string& keptAs);
// Why a file opened only to be read gives no log.
UserText InspectFailure(const std::string& path, const LogReading& reading);

UserText LockedHereMessage(const std::string& path);
// savingThere: the question is whether to save the log to path, not to open it.
UserText LockedElsewhereMessage(const std::string& path, const LockHolder& holder,
                                bool savingThere);
UserText SaveAsWithoutLockMessage(const std::string& path, const UserText& lockFailure);

// Why the log is read-only: clauses for ReadOnlyMessage and RefusalMessage.
UserText HeldElsewhereReason(const LockHolder& holder);
UserText NoLockReason(const UserText& lockFailure);
UserText UnreadableReason();
UserText OnlyReadReason();
// Said once, when the log becomes read-only.
UserText ReadOnlyMessage(const std::string& path, const UserText& reason);
// Said each time a change is refused.
UserText RefusalMessage(const std::string& path, const UserText& reason);

// No copy of the original could be kept aside, so the log was not saved.
UserText BackupFailedMessage(const std::string& path, const FileError& failure);
// The new file is in place, but the disk did not confirm it.
UserText SavedNotConfirmedMessage(const std::string& path, const FileError& failure);
// The file read has hard links, which a save splits off.
UserText OtherNamesMessage(const std::string& path);
UserText SaveErrorMessage(const std::string& path, const FileError& failure);
// The log moved to path, but its items' values could not be written beside it.
UserText ItemsNotMovedMessage(const std::string& path, const FileError& failure);
UserText KeptOriginalMessage(const std::string& kept, const std::string& path);
UserText OtherVersionNotKeptMessage(const std::string& path, const FileError& failure);
UserText OtherVersionNotReadMessage(const std::string& path, const std::string& kept);
UserText OtherVersionMergedMessage(const std::string& path, int taken, int conflicts,
                                   const std::string& kept);
// Another program's version that landed during a save, set aside as kept.
UserText SetAsideNotReadMessage(const std::string& path, const std::string& kept);
UserText SetAsideKeptMessage(const std::string& path, const std::string& kept);
UserText SetAsideMergedMessage(const std::string& path, int taken, int conflicts,
                               const std::string& kept);
UserText ReloadedMessage();
UserText ChangesWaitingMessage(const std::string& path);

} // namespace fellstride
