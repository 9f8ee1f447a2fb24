// Saving after every change (and on "Save"), and refusing changes to a
// read-only log.

#include "ui/MainView.h"

#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/SessionPrompts.h"

#include <QDir>

namespace fellstride {

// The title is updated after the save so that it shows the modified mark and the record count as
// they are after the save.
void MainView::CommitChanges(bool changed) {
    SaveChanges(changed);
    UpdateTitle();
}

void MainView::SaveByCommand() {
    CommitChanges(true);
    // The notice appears only if the save left nothing unsaved.
    if (!IsModified()) {
        ShowNotice(tr("Saved to %1.")
                       .arg(QDir::toNativeSeparators(QString::fromStdU16String(Log().FilePath()))));
    }
}

void MainView::SaveChanges(bool changed) {
    // Nothing is saved when neither the caller's flag nor the session reports a change.
    if (changed || m_session.IsModified()) {
        OnFileSave();
    }
}

bool MainView::OnFileSave() {
    const SessionResult saved = m_session.Save();
    switch (saved.outcome) {
    case SessionOutcome::Refused:
        // This returns before ShowSessionMessage so that the refusal message is not shown a second
        // time.
        return false; // the change was refused before it was made, with its message
    case SessionOutcome::Merged:
        // After a merge, the list is filled again so that entries taken from the other version
        // appear.
        FillLogList();
        break;
    default:
        break;
    }
    ShowSessionMessage(this, saved);
    const bool done =
        saved.outcome == SessionOutcome::Saved || saved.outcome == SessionOutcome::Merged;
    if (done) {
        UpdateStatusLine(); // an empty log's hint says where it is kept now
        ForgetDeletedWorkouts();
    }
    return done;
}

bool MainView::RefuseChange() {
    // Returns true when the change must not go ahead; callers then skip it, as Undo and Redo do.
    if (!m_session.IsReadOnly()) {
        return false;
    }
    AppPrompts().Message(this, ToQString(m_session.Refusal()), ToQString(kDisplayName),
                         Prompts::Icon::Warning, Prompts::Buttons::Ok);
    return true;
}

void MainView::ReadDataFileSetting() {
    m_dataFile = QString::fromStdU16String(m_settings.Read(setting::DataFile));
}

void MainView::UpdateTitle() {
    // Example: with 12 records and unsaved changes, the title is the display name followed by " -
    // (12) (*)". When the log is read-only, that text is wrapped again by the translated read-only
    // pattern.
    QString title =
        QStringLiteral("%1 - (%2)").arg(ToQString(kDisplayName)).arg(Log().RecordCount());
    if (IsModified()) {
        title += QStringLiteral(" (*)");
    }
    if (IsReadOnly()) {
        title = tr("%1 (read-only)", "window title").arg(title);
    }
    window()->setWindowTitle(title);
}

} // namespace fellstride
