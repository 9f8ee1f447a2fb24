// Opening the data file: at start, and after the Data File dialog. The session
// reads it; the window asks what it leaves to the user and shows the log.

#include "ui/MainView.h"

#include "dialogs/ProgramError.h"
#include "model/EquipmentRetirement.h"
#include "model/LogItemFile.h"
#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/DataFolder.h"
#include "platform/settings/QtText.h"
#include "res/ProgramErrors.h"
#include "ui/FilterCommands.h"
#include "ui/SessionPrompts.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

namespace fellstride {

namespace {

std::string SessionPath(const QString& dataFile) {
    return QFile::encodeName(DataFilePath(dataFile)).toStdString();
}

} // namespace

bool MainView::OpenLog() {
    ReadDataFileSetting();
    UpdateTitle();
    if (m_dataFile.isEmpty()) {
        ShowProgramError(res::kErrorInvalidDataFile);
        CreateSummary();
        FillLogList();
        return true;
    }
    if (!OpenDataFile()) {
        return false;
    }
    if (HasLog()) {
        SetViewMode(m_startMode);
    }
    return true;
}

bool MainView::OpenDataFile() {
    // A first start has no log yet: the empty Log Screen says where it will be kept.
    const bool firstStart = m_settings.Read(setting::Init) == 0;
    SessionResult opened;
    for (;;) {
        opened = SettleLock(this, m_session, m_session.Open(SessionPath(m_dataFile)),
                            LockQuestion::Open);
        if (opened.outcome == SessionOutcome::LockedHere) {
            ShowSessionMessage(this, opened);
            return false;
        }
        if (opened.outcome != SessionOutcome::Unreadable || !RetryAfterReadFailure(opened)) {
            break;
        }
    }
    CreateSummary();
    if (opened.outcome == SessionOutcome::Unreadable ||
        (firstStart && opened.outcome == SessionOutcome::Created)) {
        opened.message = {}; // asked about already, or no news
    }
    ShowOpenedLog(opened);
    return true;
}

// A data file that is there but cannot be read: a failing disk, no
// permission, or something that is no regular file. The session will not
// start a new log in its place, so the user tries again or chooses another.
bool MainView::RetryAfterReadFailure(const SessionResult& failure) {
    const Prompts::Answer answer = AppPrompts().Message(
        this,
        tr("%1  Try again?  Choose No to open another data file.").arg(ToQString(failure.message)),
        ToQString(kDisplayName), Prompts::Icon::Warning, Prompts::Buttons::YesNo);
    if (answer == Prompts::Answer::Yes) {
        return true;
    }
    const std::optional<QString> chosen =
        AppPrompts().OpenFile(this, QFileInfo(DataFilePath(m_dataFile)).absolutePath(),
                              tr("Data Files (*.dat);;All Files (*)"));
    if (!chosen) {
        return false;
    }
    m_settings.Write(setting::DataFile, QFileInfo(*chosen).absoluteFilePath().toStdU16String());
    ReadDataFileSetting();
    return true;
}

void MainView::OpenChosenDataFile(const QString& previousSetting) {
    ReadDataFileSetting();
    if (m_dataFile.isEmpty()) {
        m_settings.Write(setting::DataFile, previousSetting.toStdU16String());
        ReadDataFileSetting();
        return;
    }
    const SessionResult opened = SettleLock(
        this, m_session, m_session.SwitchTo(SessionPath(m_dataFile)), LockQuestion::Open);
    switch (opened.outcome) {
    case SessionOutcome::NotSwitched:
    case SessionOutcome::LockedHere:
        ShowSessionMessage(this, opened);
        m_settings.Write(setting::DataFile, previousSetting.toStdU16String());
        ReadDataFileSetting();
        UpdateTitle();
        return;
    case SessionOutcome::SameFile:
        ShowSessionMessage(this, opened);
        UpdateTitle();
        FillLogList();
        return;
    default:
        ShowOpenedLog(opened);
        return;
    }
}

void MainView::ShowOpenedLog(const SessionResult& opened) {
    // Steps of the log open before would put back entries this one lacks.
    m_undoStack->clear();
    if (HasLog()) {
        ForgetRemovedFilterItems(Context());
        MoveRetirementsFromSettings();
        BuildColumns();
    }
    FillLogList();
    UpdateTitle();
    if (opened.outcome == SessionOutcome::CouldNotCreate) {
        ShowProgramError(res::kErrorNoCategoryManager);
    } else {
        ShowSessionMessage(this, opened);
    }
}

void MainView::MoveRetirementsFromSettings() {
    if (IsReadOnly()) {
        return;
    }
    LogItemFile& file = m_session.Items();
    SettingsStore items(file);
    for (const std::uint16_t id : CopyRetirementsFromSettings(m_settings, Log().AppInfo(), items)) {
        if (file.LastError().Failed()) {
            return; // they stay in the settings until they can move
        }
        WriteRetirementKm(m_settings, id, 0.0f);
    }
}

} // namespace fellstride
