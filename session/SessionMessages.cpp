/*
 * Builds the sentences the session says to the user from translatable templates, filling %1, %2
 * and so on with Arg in order, and picking between the one-entry form and the %n form with
 * Counted. Paths are shown through FromPathBytes and file failures through DescribeFileErrorText,
 * so every message words them alike. The public functions each map a reading's outcome, a lock
 * holder, a failure or a merge's counts to one message. The helpers in the unnamed namespace hold
 * the pieces several of them share. An empty UserText means nothing to say, which Paragraphs
 * relies on.
 */
#include "session/SessionMessages.h"

#include "platform/core/LogFileLock.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Utf8.h"
#include "session/LogReading.h"
#include "store/ResultCodes.h"

namespace fellstride {
namespace {

// Turns the path's bytes into the text the templates take.
std::u16string Path(const std::string& path) {
    return FromPathBytes(path);
}

// The description of a file error at path, used wherever such an error ends a message.
UserText Cause(const FileError& failure, const std::string& path) {
    return DescribeFileErrorText(failure, path);
}

UserText NotReadWhole(const std::string& path, int entries, bool hasProgramBlock,
                      const std::string& keptAs) {
    // With no program block and no entries, nothing of the file was read. It is then treated as
    // not a log at all, and a new, empty log takes its place.
    if (!hasProgramBlock && entries == 0) {
        return FS_TR("LogSession",
                     "The data file \"%1\" exists but could not be read as a log.  It will be "
                     "kept as \"%2\" before the first save, and a new, empty log takes its "
                     "place.")
            .Arg(Path(path))
            .Arg(Path(keptAs));
    }
    // Otherwise the count of entries read chooses the form: 1 gives "1 entry was read", 12 gives
    // "12 entries were read". Either form names keptAs as where the original goes.
    return Counted(entries,
                   FS_TR("LogSession", "The data file \"%1\" could only be read in part: 1 entry "
                                       "was read.  The original will be kept as \"%2\" before "
                                       "the first save."),
                   FS_TR("LogSession", "The data file \"%1\" could only be read in part: %n "
                                       "entries were read.  The original will be kept as \"%2\" "
                                       "before the first save."))
        .Arg(Path(path))
        .Arg(Path(keptAs));
}

// The store's code in words, with the cause at the file where there is one.
UserText StoreFailure(UserText sentence, const std::string& path, const LogReading& reading) {
    // The template's %1 is the path, %2 the store's code as a number and %3 that code in words, so
    // the Arg calls must keep this order.
    UserText stated = std::move(sentence)
                          .Arg(Path(path))
                          .Arg(reading.storeCode)
                          .Arg(ResultCodeText(reading.storeCode));
    // Without a file error, the store's code alone explains the failure.
    if (!reading.failure.Failed()) {
        return stated;
    }
    // With one, the file error's description follows in the same paragraph.
    return FS_TR("LogSession", "%1 %2").Arg(std::move(stated)).Arg(Cause(reading.failure, path));
}

UserText NoNewContent(const std::string& path, const LogReading& reading) {
    // The reading passed on keeps only its outcome and store code. The file error and entry count
    // are left out, so this message states the store's code for making the default log.
    return StoreFailure(FS_TR("LogSession", "The data file \"%1\" has no program block, and a log "
                                            "with the default block could not be made (store "
                                            "result %2: %3)."),
                        path, LogReading{reading.outcome, reading.storeCode, {}, 0, false});
}

// merged, and when conflicts, that the other version is kept as kept.
UserText WithConflicts(UserText merged, int conflicts, const std::string& kept) {
    // Nothing was changed in both places, so no copy is named.
    if (conflicts == 0) {
        return merged;
    }
    // For example, 3 conflicts give "3 entries were changed in both places: yours are in the log",
    // followed by the kept path.
    UserText both = Counted(conflicts,
                            FS_TR("LogSession", "1 entry was changed in both places: yours is in "
                                                "the log, and the other version is kept as "
                                                "\"%1\"."),
                            FS_TR("LogSession", "%n entries were changed in both places: yours "
                                                "are in the log, and the other version is kept "
                                                "as \"%1\"."))
                        .Arg(Path(kept));
    return FS_TR("LogSession", "%1  %2").Arg(std::move(merged)).Arg(std::move(both));
}

} // namespace

UserText Paragraphs(UserText first, UserText second) {
    // Dropping an empty part means no blank paragraph appears. Two non-empty parts are joined by
    // an empty line.
    if (first.IsEmpty()) {
        return second;
    }
    if (second.IsEmpty()) {
        return first;
    }
    return FS_TR("LogSession", "%1\n\n%2").Arg(std::move(first)).Arg(std::move(second));
}

UserText OpenedMessage(const std::string& path, const LogReading& reading,
                       const std::string& keptAs) {
    // An outcome not listed here gives an empty message, meaning there is nothing to say.
    switch (reading.outcome) {
    case SessionOutcome::Created:
        return FS_TR("LogSession", "A data file was not found, so a new one will be created for "
                                   "you with the first save.  Your log data will be stored in "
                                   "the file %1.")
            .Arg(Path(path));
    case SessionOutcome::NoProgramBlock:
    // Both go to NotReadWhole, which tells a file that is not a log from a partly read one by
    // hadProgramBlock and the entry count.
    case SessionOutcome::Damaged:
        return NotReadWhole(path, reading.entries, reading.hadProgramBlock, keptAs);
    // Adds that nothing was opened, so the user knows the file was left as it is.
    case SessionOutcome::Unreadable:
        return FS_TR("LogSession", "%1\n\nThe log was not opened, so nothing in it is lost.")
            .Arg(Cause(reading.failure, path));
    case SessionOutcome::CouldNotCreate:
        return NoNewContent(path, reading);
    default:
        return {};
    }
}

UserText InspectFailure(const std::string& path, const LogReading& reading) {
    // Messages for a file opened only to be read, which gives no log in any of these cases.
    switch (reading.outcome) {
    case SessionOutcome::Missing:
        return Cause(reading.failure, path);
    case SessionOutcome::Unreadable:
        // When the failure came at the Inspect step, the file error already says what went wrong.
        // Otherwise the store's code for the failed open is the cause.
        if (reading.failure.step == FileStep::Inspect) {
            return Cause(reading.failure, path);
        }
        return StoreFailure(FS_TR("LogSession", "The data file \"%1\" could not be opened for "
                                                "reading (store result %2: %3)."),
                            path, reading);
    case SessionOutcome::Damaged:
        return StoreFailure(FS_TR("LogSession", "The data file \"%1\" could not be read "
                                                "completely (store result %2: %3)."),
                            path, reading);
    case SessionOutcome::CouldNotCreate:
        return NoNewContent(path, reading);
    default:
        return {};
    }
}

UserText LockedHereMessage(const std::string& path) {
    // %2 is the program's display name, since the lock is held by this same program.
    return FS_TR("LogSession", "The data file \"%1\" is already open in another %2 window.  Use "
                               "that window, or close it and start the program again.")
        .Arg(Path(path))
        .Arg(kDisplayName);
}

UserText LockedElsewhereMessage(const std::string& path, const LockHolder& holder,
                                bool savingThere) {
    // savingThere picks the ending: for a save under another name the log is not saved there, and
    // for an open it opens read-only. Both forms name the holder's computer and how long ago it
    // renewed the lock.
    UserText text =
        savingThere
            ? FS_TR("LogSession", "The data file \"%1\" is locked by %2 on the computer \"%3\"; "
                                  "the lock was last renewed %4 ago.  If that program is no "
                                  "longer running, you can take the lock over; otherwise the "
                                  "log is not saved there.")
            : FS_TR("LogSession", "The data file \"%1\" is locked by %2 on the computer \"%3\"; "
                                  "the lock was last renewed %4 ago.  If that program is no "
                                  "longer running, you can take the lock over; otherwise the "
                                  "log opens read-only.");
    return std::move(text)
        .Arg(Path(path))
        .Arg(kDisplayName)
        .Arg(FromUtf8(holder.host))
        .Arg(LockAgeText(holder.ageSeconds));
}

UserText SaveAsWithoutLockMessage(const std::string& path, const UserText& lockFailure) {
    // lockFailure is placed as a clause before the closing period.
    return FS_TR("LogSession",
                 "The log was not saved to \"%1\", because no lock could be taken: %2.")
        .Arg(Path(path))
        .Arg(lockFailure);
}

UserText HeldElsewhereReason(const LockHolder& holder) {
    // The reason clauses are lowercase and have no closing period, because they complete "because
    // %2." in ReadOnlyMessage and RefusalMessage.
    return FS_TR("LogSession", "another program on the computer \"%1\" holds its lock")
        .Arg(FromUtf8(holder.host));
}

UserText NoLockReason(const UserText& lockFailure) {
    return FS_TR("LogSession", "no lock could be taken: %1").Arg(lockFailure);
}

UserText UnreadableReason() {
    return FS_TR("LogSession", "it could not be read");
}

UserText OnlyReadReason() {
    return FS_TR("LogSession", "it was opened only to be read");
}

UserText ReadOnlyMessage(const std::string& path, const UserText& reason) {
    // Unlike RefusalMessage, this adds that no change can be saved, since it is said once, when
    // the log becomes read-only.
    return FS_TR("LogSession", "The data file \"%1\" is open read-only, because %2.  No change "
                               "can be saved; choose another data file with \"Data file...\" to "
                               "make changes.")
        .Arg(Path(path))
        .Arg(reason);
}

UserText RefusalMessage(const std::string& path, const UserText& reason) {
    // Said on each refused change, so it states only the reason and the way out.
    return FS_TR("LogSession", "The data file \"%1\" is open read-only, because %2.  Choose "
                               "another data file with \"Data file...\" to make changes.")
        .Arg(Path(path))
        .Arg(reason);
}

UserText BackupFailedMessage(const std::string& path, const FileError& failure) {
    // The save is stopped, so the original file is still in place.
    return FS_TR("LogSession", "The data file \"%1\" was not read whole, and no copy of its "
                               "original could be kept before a save replaces it, so your log "
                               "was not saved.  %2")
        .Arg(Path(path))
        .Arg(Cause(failure, path));
}

UserText SavedNotConfirmedMessage(const std::string& path, const FileError& failure) {
    // The new file is already in place, so this is not a save failure.
    return FS_TR("LogSession", "Your log was saved, but not confirmed.  %1")
        .Arg(Cause(failure, path));
}

UserText OtherNamesMessage(const std::string& path) {
    // A save leaves the other hard-linked names holding the version they have now.
    return FS_TR("LogSession", "The data file \"%1\" has other names as well (hard links).  "
                               "A save puts a new file under this name only: the other names "
                               "keep the version they hold now.")
        .Arg(Path(path));
}

UserText SaveErrorMessage(const std::string& path, const FileError& failure) {
    // Without a file error there is nothing to describe, so the two likely causes are given
    // instead.
    UserText cause = failure.Failed() ? Cause(failure, path)
                                      : FS_TR("LogSession", "The destination folder may not "
                                                            "exist, or the file is write "
                                                            "protected.");
    return FS_TR("LogSession", "Unable to save the file to the destination:\n\"%1\"\n%2")
        .Arg(Path(path))
        .Arg(std::move(cause));
}

UserText ItemsNotMovedMessage(const std::string& path, const FileError& failure) {
    // The log itself was saved; only the items' retirement distances are missing beside it.
    return FS_TR("LogSession", "The log was saved, but the retirement distances of its equipment "
                               "could not be written beside it to \"%1\".\n%2")
        .Arg(Path(path))
        .Arg(Cause(failure, path));
}

// Takes kept before path, the reverse order of the other messages that take both.
UserText KeptOriginalMessage(const std::string& kept, const std::string& path) {
    return FS_TR("LogSession", "The data file could not be read completely, so the original has "
                               "been kept as:\n\"%1\"\nYour log is now saved to \"%2\".")
        .Arg(Path(kept))
        .Arg(Path(path));
}

UserText OtherVersionNotKeptMessage(const std::string& path, const FileError& failure) {
    // The save was stopped because the other version would have been overwritten without a copy.
    return FS_TR("LogSession", "Another program changed the data file \"%1\" while it was open "
                               "here, and its version could not be kept, so your log was not "
                               "saved.  %2")
        .Arg(Path(path))
        .Arg(Cause(failure, path));
}

UserText OtherVersionNotReadMessage(const std::string& path, const std::string& kept) {
    // The other version could not be merged, so the kept copy is the only place its entries
    // remain.
    return FS_TR("LogSession", "Another program changed the data file \"%1\" while it was open "
                               "here, and its version could not be read, so it is kept as "
                               "\"%2\".  Your log was saved.")
        .Arg(Path(path))
        .Arg(Path(kept));
}

UserText OtherVersionMergedMessage(const std::string& path, int taken, int conflicts,
                                   const std::string& kept) {
    // The count of entries taken from the other version chooses the form, and WithConflicts then
    // adds the conflict sentence when there is one.
    UserText merged =
        Counted(taken,
                FS_TR("LogSession", "Another program changed the data file \"%1\" while it was "
                                    "open here.  1 entry from its version was merged into your "
                                    "log."),
                FS_TR("LogSession", "Another program changed the data file \"%1\" while it was "
                                    "open here.  %n entries from its version were merged into "
                                    "your log."))
            .Arg(Path(path));
    return WithConflicts(std::move(merged), conflicts, kept);
}

UserText SetAsideNotReadMessage(const std::string& path, const std::string& kept) {
    // Unlike OtherVersionNotReadMessage, this is about a version that arrived during the save
    // itself.
    return FS_TR("LogSession", "Another program replaced the data file \"%1\" while your log "
                               "was being saved, and its version could not be read, so it is "
                               "kept as \"%2\".  Your log was saved.")
        .Arg(Path(path))
        .Arg(Path(kept));
}

UserText SetAsideKeptMessage(const std::string& path, const std::string& kept) {
    // Only the last of the versions that kept arriving is kept.
    return FS_TR("LogSession", "Other programs replaced the data file \"%1\" again and again "
                               "while your log was being saved; the last version is kept as "
                               "\"%2\".  Your log was saved.")
        .Arg(Path(path))
        .Arg(Path(kept));
}

UserText SetAsideMergedMessage(const std::string& path, int taken, int conflicts,
                               const std::string& kept) {
    // Tells the user that the log was saved a second time with the merged entries.
    UserText merged =
        Counted(taken,
                FS_TR("LogSession", "Another program replaced the data file \"%1\" while your "
                                    "log was being saved.  1 entry from its version was merged "
                                    "into your log, which was saved again."),
                FS_TR("LogSession", "Another program replaced the data file \"%1\" while your "
                                    "log was being saved.  %n entries from its version were "
                                    "merged into your log, which was saved again."))
            .Arg(Path(path));
    return WithConflicts(std::move(merged), conflicts, kept);
}

UserText ReloadedMessage() {
    // Said after another program's version was read in place of the log.
    return FS_TR("LogSession",
                 "The data file was changed by another program and has been read again.");
}

UserText ChangesWaitingMessage(const std::string& path) {
    // Names the file the failed save was writing to, while its changes still wait.
    return FS_TR("LogSession", "The last changes could not be saved to \"%1\".").Arg(Path(path));
}

} // namespace fellstride
