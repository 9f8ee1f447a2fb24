// A data file that is there but cannot be read: a failing disk, no
// permission, or something that is no regular file. Starting a new log in its
// place would let the first save replace the history, so the user tries
// again or chooses another file.

#include "ui/MainView.h"

#include "model/SettingsStore.h"
#include "platform/core/FileError.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace fellstride {

bool MainView::RetryAfterReadFailure(const QString& path) {
    const QString cause =
        ToQString(DescribeFileError(m_log.LastFileError(), QFile::encodeName(path).toStdString()));
    const Prompts::Answer answer = AppPrompts().Message(
        this,
        cause + QStringLiteral("\n\nThe log was not opened, so nothing in it is lost.  Try "
                               "again?  Choose No to open another data file."),
        ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::YesNo);
    if (answer == Prompts::Answer::Yes) {
        return true;
    }
    const std::optional<QString> chosen = AppPrompts().OpenFile(
        this, QFileInfo(path).absolutePath(), QStringLiteral("Data Files (*.dat);;All Files (*)"));
    if (chosen) {
        const QString other = QFileInfo(*chosen).absoluteFilePath();
        m_settings.Write(setting::DataFile, other.toStdU16String());
        ReadDataFileSetting();
        return true;
    }
    m_readOnlyReason = QStringLiteral("it could not be read");
    m_heartbeat->stop();
    m_lock.reset();
    return false;
}

} // namespace fellstride
