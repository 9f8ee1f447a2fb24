// Quitting while the last changes could not be saved.

#include "ui/MainView.h"

#include "model/SettingsStore.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/SessionPrompts.h"

#include <QFile>
#include <QFileInfo>

namespace fellstride {

namespace {

// The question's choices, in the order of their buttons.
enum QuitChoice : int { kTryAgain, kChooseAnotherFile, kQuitWithoutSaving };

// The order must match QuitChoice, because Choose returns the index of the button pressed.
QStringList QuitChoiceTexts() {
    return {MainView::tr("Try Again"), MainView::tr("Choose Another File..."),
            MainView::tr("Quit Without Saving")};
}

} // namespace

// Loops until ReadyToClose reports no waiting changes or the user gives up the changes. Returns
// false only when the question is dismissed, which keeps the window open.
bool MainView::CanQuit() {
    for (;;) {
        const SessionResult waiting = m_session.ReadyToClose();
        if (waiting.outcome != SessionOutcome::ChangesWaiting) {
            return true;
        }
        const std::optional<int> choice = AppPrompts().Choose(
            this,
            tr("%1\n\nTry again, save the log to another data file (used from then on), or "
               "quit without saving and lose the last changes.")
                .arg(ToQString(waiting.message)),
            tr("Changes Not Saved"), Prompts::Icon::Warning, QuitChoiceTexts());
        if (!choice) {
            return false;
        }
        if (*choice == kQuitWithoutSaving) {
            return true;
        }
        if (*choice == kChooseAnotherFile) {
            // The result is not used here; the next pass asks the session again whether changes
            // still wait.
            SaveToAnotherFile();
        } else {
            OnFileSave();
        }
        UpdateTitle();
    }
}

// Returns true only after a Saved or Merged outcome. Only then does the data file setting point to
// the new path, so a cancel or failure leaves it unchanged.
bool MainView::SaveToAnotherFile() {
    // The session keeps the path as encoded bytes, and decodeName turns them back into a QString.
    const QString current = QFile::decodeName(QByteArray::fromStdString(m_session.Path()));
    const std::optional<QString> chosen = AppPrompts().SaveFile(
        this, QFileInfo(current).absolutePath(), tr("Data Files (*.dat);;All Files (*)"));
    if (!chosen) {
        return false;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const SessionResult saved =
        SettleLock(this, m_session, m_session.SaveAs(QFile::encodeName(path).toStdString()),
                   LockQuestion::SaveThere);
    ShowSessionMessage(this, saved);
    if (saved.outcome != SessionOutcome::Saved && saved.outcome != SessionOutcome::Merged) {
        return false;
    }
    m_settings.Write(setting::DataFile, path.toStdU16String());
    ReadDataFileSetting();
    return true;
}

} // namespace fellstride
