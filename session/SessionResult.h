#pragma once

// What an operation of the open log's session did, in one value: its outcome
// and what the user is to be told. Nobody works the outcome out again from the
// log's state; the window and the command line act on this.

#include "platform/core/UserText.h"

namespace fellstride {

enum class SessionOutcome {
    // Open and SwitchTo: how the file was read.
    Opened,           // read whole as a log
    Created,          // no file there: a new log in memory, which the first save writes
    CreatedFromEmpty, // an empty file: a new log, with nothing of the file to keep
    NoProgramBlock,   // read, but without the program's block: the defaults of a new log are
                      // used, and the original is kept aside before the first save replaces it
    Damaged,          // read in part, or not as a log: what could be read is the log, and the
                      // original is kept aside before the first save replaces it
    Unreadable,       // there but not readable (the disk, permissions, no regular file): no
                      // log, and no new one may take its place; open it again, or another file
    Missing,          // Inspect only: there is no file
    CouldNotCreate,   // the content of a new log could not be made: no log
    // Open, SwitchTo and SaveAs: the lock.
    LockedHere,      // open in another window on this computer: refused, nothing changes
    LockedElsewhere, // locked from another computer, or by a program that stopped renewing
                     // its lock: the user decides, TakeOverLock() or DeclineLock()
    SameFile,        // SwitchTo the file already open: nothing to do
    NotSwitched,     // SwitchTo: the changes waiting could not be saved first, the log stays
    // Save and SaveAs.
    Saved,
    Merged,   // saved, after merging what another program wrote: screens need a refill
    NotSaved, // the changes wait (IsModified), the message says why: the disk, the
              // lock, or no copy of an original not read whole could be kept aside
    Refused,  // read-only, or no log: nothing is written
    // ReloadIfChanged.
    Unchanged, // nothing to read again: no change, changes waiting, or not readable yet
    Reloaded,  // another program's version replaced the log, which was not changed here
    // (Merged and NotSaved too: a version that replaced the last save at once is merged)
    // ReadyToClose.
    NothingWaiting,
    ChangesWaiting, // a save failed and its changes wait: save, save elsewhere, or lose them
};

struct SessionResult {
    SessionOutcome outcome = SessionOutcome::Opened;
    // Empty when there is nothing to tell.
    UserText message;
};

} // namespace fellstride
