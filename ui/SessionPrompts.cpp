/*
 * Maps a session outcome to a message box caption and icon, and shows the session's message with
 * them. SettleLock handles LockedElsewhere, the only outcome that asks a question, by putting a
 * yes-or-no question to the user and handing the answer back to the session.
 */
#include "ui/SessionPrompts.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "session/LogSession.h"

#include <QCoreApplication>

namespace fellstride {
namespace {

struct Look {
    QString caption;
    Prompts::Icon icon;
};

// Created is shown as information. A partial read and a failed save or switch are shown as
// warnings. Saves, merges and reloads use the program name as information, and any other outcome
// uses it with a warning.
Look LookOf(SessionOutcome outcome) {
    switch (outcome) {
    case SessionOutcome::Created:
        return {QCoreApplication::translate("SessionPrompts", "Data File Not Found"),
                Prompts::Icon::Information};
    case SessionOutcome::NoProgramBlock:
    case SessionOutcome::Damaged:
        return {QCoreApplication::translate("SessionPrompts", "Data File Not Read Whole"),
                Prompts::Icon::Warning};
    case SessionOutcome::NotSaved:
    case SessionOutcome::NotSwitched:
        return {QCoreApplication::translate("SessionPrompts", "Error"), Prompts::Icon::Warning};
    case SessionOutcome::Saved:
    case SessionOutcome::Merged:
    case SessionOutcome::Reloaded:
        return {ToQString(kDisplayName), Prompts::Icon::Information};
    default:
        return {ToQString(kDisplayName), Prompts::Icon::Warning};
    }
}

} // namespace

void ShowSessionMessage(QWidget* owner, const SessionResult& result) {
    // An outcome without a message shows nothing, whatever its kind.
    if (result.message.IsEmpty()) {
        return;
    }
    const Look look = LookOf(result.outcome);
    AppPrompts().Message(owner, ToQString(result.message), look.caption, look.icon,
                         Prompts::Buttons::Ok);
}

SessionResult SettleLock(QWidget* owner, LogSession& session, SessionResult result,
                         LockQuestion question) {
    if (result.outcome != SessionOutcome::LockedElsewhere) {
        return result;
    }
    // The session's message fills %1, with the question below it after a blank line.
    const QString ask =
        question == LockQuestion::Open
            ? QCoreApplication::translate("SessionPrompts", "%1\n\nOpen the log anyway?")
            : QCoreApplication::translate("SessionPrompts", "%1\n\nSave the log there anyway?");
    // Enter keeps the other computer's lock: two computers writing one synced
    // file lose each other's entries.
    const Prompts::Answer answer =
        AppPrompts().Message(owner, ask.arg(ToQString(result.message)), ToQString(kDisplayName),
                             Prompts::Icon::Question, Prompts::Buttons::YesNoDefaultNo);
    // Only Yes takes the lock over; any other answer declines it.
    return answer == Prompts::Answer::Yes ? session.TakeOverLock() : session.DeclineLock();
}

} // namespace fellstride
