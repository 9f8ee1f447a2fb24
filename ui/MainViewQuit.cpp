// Quitting while the last changes could not be saved.

#include "ui/MainView.h"

#include "model/SettingsStore.h"
#include "platform/qt/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace fellstride {

namespace {

// The question's choices, in the order of their buttons.
enum QuitChoice : int { kTryAgain, kChooseAnotherFile, kQuitWithoutSaving };

const QStringList& QuitChoiceTexts() {
    static const QStringList texts{QStringLiteral("Try Again"),
                                   QStringLiteral("Choose Another File..."),
                                   QStringLiteral("Quit Without Saving")};
    return texts;
}

} // namespace

bool MainView::CanQuit() {
    while (m_modified) {
        const std::optional<int> choice = AppPrompts().Choose(
            this,
            QStringLiteral("The last changes could not be saved to \"%1\".\n\n"
                           "Try again, save the log to another data file (used from then on), "
                           "or quit without saving and lose the last changes.")
                .arg(QDir::toNativeSeparators(QString::fromStdU16String(m_log.FilePath()))),
            QStringLiteral("Changes Not Saved"), Prompts::Icon::Warning, QuitChoiceTexts());
        if (!choice) {
            return false;
        }
        if (*choice == kQuitWithoutSaving) {
            return true;
        }
        if (*choice == kChooseAnotherFile) {
            SaveToAnotherFile();
        } else {
            OnFileSave();
        }
        UpdateTitle();
    }
    return true;
}

bool MainView::SaveToAnotherFile() {
    const QString current = QString::fromStdU16String(m_log.FilePath());
    const std::optional<QString> chosen =
        AppPrompts().SaveFile(this, QFileInfo(current).absolutePath(),
                              QStringLiteral("Data Files (*.dat);;All Files (*)"));
    if (!chosen) {
        return false;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (path == current) {
        return OnFileSave();
    }
    // The lock of the file open now is kept until the log has moved.
    auto previousLock = std::move(m_lock);
    if (!LockDataFile(path)) {
        m_lock = std::move(previousLock);
        return false;
    }
    if (!m_log.SaveAs(path.toStdU16String()).Ok()) {
        m_lock = std::move(previousLock);
        ShowSaveError(path);
        return false;
    }
    m_modified = false;
    // The file left behind is not replaced, so nothing of it needs keeping aside.
    m_keepOriginal = false;
    m_settings.Write(setting::DataFile, path.toStdU16String());
    ReadDataFileSetting();
    WatchDataFile();
    return true;
}

} // namespace fellstride
