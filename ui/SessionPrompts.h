#pragma once

// The window's side of the open log's session: it shows what the session
// says, with the caption and icon its outcome calls for, and asks the
// questions the session leaves to the user.

#include "session/SessionResult.h"

class QWidget;

namespace fellstride {

class LogSession;

// Nothing when the session said nothing.
void ShowSessionMessage(QWidget* owner, const SessionResult& result);

enum class LockQuestion { Open, SaveThere };
// After LockedElsewhere, asks whether to take the lock over and goes on as
// the user answers; any other result comes back as it is.
SessionResult SettleLock(QWidget* owner, LogSession& session, SessionResult result,
                         LockQuestion question);

} // namespace fellstride
