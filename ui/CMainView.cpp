/*
 * The main frame's central pane. It holds the log, the display preferences and the four filters,
 * and stacks the Log Screen list and the Summary Screen in one grid cell, showing one at a time.
 * OnCommand carries out menu commands, treating log-dependent ones as done without a usable log,
 * and UpdateCommand and UpdateMenuTexts keep the frame's actions in step. The filters are read
 * from the settings on construction and written back on destruction. The summary widget comes from
 * CreateSummary, and the view-mode switch copes when it does not exist yet.
 */
#include "ui/CMainView.h"

#include "dialogs/ListCommands.h"
#include "dialogs/PreferenceCommands.h"
#include "model/SettingsStore.h"
#include "res/CommandIds.h"
#include "ui/CLogListCtrl.h"
#include "ui/CSummaryDlg.h"
#include "ui/FilterCommands.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace fellstride {

namespace {

struct FilterCommand {
    int command;
    FilterKind kind;
};

// Maps each filter command to the kind of list it filters; FindFilterCommand scans it in order and
// gives null for any other command.
constexpr FilterCommand kFilterCommands[] = {
    {res::kCmdCategoryFilter, FilterKind::Category},
    {res::kCmdActivityFilter, FilterKind::Activity},
    {res::kCmdEquipmentFilter, FilterKind::Equipment},
    {res::kCmdEventFilter, FilterKind::Event},
};

const FilterCommand* FindFilterCommand(int command) {
    for (const FilterCommand& filter : kFilterCommands) {
        if (filter.command == command) {
            return &filter;
        }
    }
    return nullptr;
}

int ReadFilter(const SettingsStore& settings, SettingId id) {
    // The stored number is narrowed to int for the filter fields.
    return static_cast<int>(settings.ReadSettingNumber(id));
}

// Commands that need an open log with its program part and categories.
bool NeedsLog(int command) {
    switch (command) {
    case res::kCmdNewEntry:
    case res::kCmdSave:
    case res::kCmdPreferences:
    case res::kCmdCategoryList:
    case res::kCmdActivityList:
    case res::kCmdEquipmentList:
    case res::kCmdEventList:
    case res::kCmdImport:
    case res::kCmdExportCsv:
    case res::kCmdCategoryFilter:
    case res::kCmdActivityFilter:
    case res::kCmdEquipmentFilter:
    case res::kCmdEventFilter:
        return true;
    default:
        return false;
    }
}

} // namespace

CMainView::CMainView(SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_clock(clock) {
    setObjectName(QString::number(res::kIdMainViewPane));
    m_filters.category = ReadFilter(settings, SettingId::CategoryFilter);
    m_filters.event = ReadFilter(settings, SettingId::EventFilter);
    m_filters.equipment = ReadFilter(settings, SettingId::EquipmentFilter);
    m_filters.activity = ReadFilter(settings, SettingId::ActivityFilter);
    // The Summary Screen is shown once the log is open, so that a stored 1
    // opens on it rather than on an empty window.
    m_nStartMode = settings.ReadSettingNumber(SettingId::ViewModePref) ==
                           static_cast<long>(ViewMode::SummaryScreen)
                       ? ViewMode::SummaryScreen
                       : ViewMode::LogScreen;
    m_prefs = LoadDisplayPrefs(settings);

    // Row 0 holds the list, and later the summary, in the same cell; row 1 holds the status line.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_wndLogList = new CLogListCtrl(this);
    // The list stays hidden until a view mode shows it.
    m_wndLogList->hide();
    layout->addWidget(m_wndLogList, 0, 0);
    m_pStatusLine = new QLabel(this);
    m_pStatusLine->setObjectName(QStringLiteral("statusLine"));
    m_pStatusLine->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_pStatusLine, 1, 0);
    ConnectList();
    MakeHeartbeat();
}

void CMainView::ConnectList() {
    connect(m_wndLogList, &CLogListCtrl::openRequested, this, &CMainView::ShowEntryDetail);
    connect(m_wndLogList, &CLogListCtrl::editRequested, this, &CMainView::EditSelectedEntry);
    connect(m_wndLogList, &CLogListCtrl::duplicateRequested, this,
            &CMainView::DuplicateSelectedEntry);
    connect(m_wndLogList, &CLogListCtrl::deleteConfirmed, this, &CMainView::DeleteSelectedEntry);
}

CMainView::~CMainView() {
    // The filters persist across runs, including a reset by Show All Entries.
    m_settings.WriteSettingNumber(SettingId::CategoryFilter, m_filters.category);
    m_settings.WriteSettingNumber(SettingId::EventFilter, m_filters.event);
    m_settings.WriteSettingNumber(SettingId::EquipmentFilter, m_filters.equipment);
    m_settings.WriteSettingNumber(SettingId::ActivityFilter, m_filters.activity);
    // The screens refer to the log; they go first.
    delete m_wndSummary;
    // Deleting the summary when it was never created is a no-op on null.
    delete m_wndLogList;
}

LogContext CMainView::Context() {
    // The context holds pointers to this view's own members and is valid only while the view
    // lives.
    return LogContext{&m_log, &m_log.AppInfo(), &m_prefs, &m_settings, &m_filters, &m_clock};
}

bool CMainView::HasLog() const {
    return m_log.IsUsable();
}

void CMainView::CreateSummary() {
    m_wndSummary = new CSummaryDlg(Context(), this);
    m_wndSummary->hide();
    // The summary goes into the list's cell, so only one of the two is ever visible.
    static_cast<QGridLayout*>(layout())->addWidget(m_wndSummary, 0, 0);
}

ViewMode CMainView::SetViewMode(ViewMode mode) {
    const ViewMode previous = m_nViewMode;
    // Choosing the current mode again does nothing, with no refresh and no signal.
    if (mode == m_nViewMode) {
        return previous;
    }
    if (m_nViewMode == ViewMode::LogScreen) {
        m_wndLogList->hide();
    } else if (m_wndSummary != nullptr) {
        m_wndSummary->hide();
    }
    if (mode == ViewMode::LogScreen) {
        m_wndLogList->show();
    } else if (m_wndSummary != nullptr) {
        // The summary is recomputed before it is shown, so it reflects changes made while it was
        // hidden.
        m_wndSummary->RefreshSummary();
        m_wndSummary->show();
    }
    m_nViewMode = mode;
    emit viewModeChanged();
    return previous;
}

void CMainView::ShowAllEntries() {
    m_filters = Filters{};
    FillLogList();
}

bool CMainView::OnCommand(int command) {
    if (NeedsLog(command) && !HasLog()) {
        // Without a log (error 1010 or 1004 at start) these commands are
        // disabled; should one still arrive, it does nothing.
        return true;
    }
    // A command that would change the log can be refused, and the refusal counts as handled.
    if (ChangesLog(command) && RefuseChange()) {
        return true;
    }
    switch (command) {
    case res::kCmdNewEntry:
        NewEntryWithPresetDate();
        return true;
    case res::kCmdSave:
        CommitChanges(true);
        return true;
    case res::kCmdShowAllEntries:
        ShowAllEntries();
        return true;
    case res::kCmdLogScreen:
        SetViewMode(ViewMode::LogScreen);
        return true;
    case res::kCmdSummaryScreen:
        SetViewMode(ViewMode::SummaryScreen);
        return true;
    case res::kCmdPreferences:
    case res::kCmdDataFile:
        RunPreferenceCommand(command);
        return true;
    case res::kCmdCategoryList:
    case res::kCmdActivityList:
    case res::kCmdEquipmentList:
    case res::kCmdEventList:
        RunListCommand(command);
        return true;
    case res::kCmdImport:
        ChooseFilesToImport();
        return true;
    case res::kCmdExportCsv:
        ExportCsv();
        return true;
    default:
        break;
    }
    // Filter commands are matched through the table after the switch.
    if (FindFilterCommand(command) != nullptr) {
        RunFilterCommand(command);
        return true;
    }
    // false lets the frame try its own commands.
    return false;
}

void CMainView::RunListCommand(int command) {
    // The usage counts are taken before the dialog runs and are passed to it.
    const EntryUse use = CountEntryUse(m_log);
    bool changed = false;
    switch (command) {
    case res::kCmdCategoryList:
        changed = RunCategoryList(this, m_log, use);
        break;
    case res::kCmdActivityList:
        changed = RunActivityList(this, m_log.AppInfo(), use);
        break;
    case res::kCmdEquipmentList:
        changed = RunEquipmentList(this, m_log.AppInfo(), use);
        break;
    case res::kCmdEventList:
        changed = RunEventList(this, m_log.AppInfo(), use);
        break;
    default:
        break;
    }
    if (changed) {
        // Names shown on both screens, and the filters, may have changed.
        ForgetRemovedFilterItems(Context());
        // The changes are committed and the list refilled only when the dialog reports a change.
        CommitChanges(true);
        FillLogList();
    }
    // Focus returns to the list after the dialog, but only when the list is the screen shown.
    if (m_nViewMode == ViewMode::LogScreen) {
        m_wndLogList->setFocus();
    }
}

void CMainView::RunPreferenceCommand(int command) {
    if (command == res::kCmdPreferences) {
        // The command bar stays out of reach while the sheet is up.
        if (m_pCommandBar != nullptr) {
            m_pCommandBar->hide();
        }
        // On acceptance the preferences are reloaded before the columns are rebuilt, since the
        // columns come from them.
        const bool accepted = RunPreferences(this, m_log.AppInfo(), m_settings);
        if (m_pCommandBar != nullptr) {
            m_pCommandBar->show();
        }
        if (accepted) {
            CommitChanges(true);
            m_prefs = LoadDisplayPrefs(m_settings);
            BuildColumns();
            FillLogList();
        }
        return;
    }
    const QString previous =
        QString::fromStdU16String(m_settings.ReadSettingString(SettingId::DataFile));
    if (RunDataFileDialog(this, m_settings)) {
        OpenChosenDataFile(previous);
    }
}

void CMainView::RunFilterCommand(int command) {
    // The qualified call goes to the free function, not this member; OnCommand calls this only for
    // commands found in the table.
    if (fellstride::RunFilterCommand(this, FindFilterCommand(command)->kind, Context())) {
        FillLogList();
    }
}

void CMainView::UpdateCommand(int command, QAction& action) const {
    // Log-dependent commands are enabled only while a usable log is open.
    action.setEnabled(!NeedsLog(command) || HasLog());
    if (command == res::kCmdLogScreen || command == res::kCmdSummaryScreen) {
        action.setCheckable(true);
        // Each screen command is checked when its mode is current, so the two act as a pair.
        action.setChecked(m_nViewMode == (command == res::kCmdLogScreen ? ViewMode::LogScreen
                                                                        : ViewMode::SummaryScreen));
    } else if (command == res::kCmdShowAllEntries) {
        action.setCheckable(true);
        action.setChecked(m_filters.ShowsAll());
    }
}

void CMainView::UpdateMenuTexts(QMenu& menu) {
    // Without a log there are no names to show, and the resource texts stay.
    if (!HasLog()) {
        return;
    }
    for (QAction* action : menu.actions()) {
        // The object name holds the command id set by the frame; a name that is not a number gives
        // 0.
        if (const FilterCommand* filter = FindFilterCommand(action->objectName().toInt())) {
            const QString text = FilterMenuText(filter->kind, Context());
            // An empty text leaves the action's current title in place.
            if (!text.isEmpty()) {
                action->setText(text);
            }
        }
    }
}

} // namespace fellstride
