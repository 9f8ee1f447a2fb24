#include "ui/MainView.h"

#include "dialogs/ListCommands.h"
#include "dialogs/PreferenceCommands.h"
#include "model/SettingsStore.h"
#include "res/CommandIds.h"
#include "ui/FilterCommands.h"
#include "ui/LogView.h"
#include "ui/SummaryView.h"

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

MainView::MainView(SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_clock(clock) {
    setObjectName(QString::number(res::kIdMainViewPane));
    m_filters = LoadFilters(settings);
    // The Summary Screen is shown once the log is open, so that a stored 1
    // opens on it rather than on an empty window.
    m_startMode = settings.Read(setting::StartScreen);
    m_prefs = LoadDisplayPrefs(settings);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_logView = new LogView(settings, this);
    m_logView->hide();
    layout->addWidget(m_logView, 0, 0);
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_statusLine->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(m_statusLine, 1, 0);
    ConnectList();
    MakeHeartbeat();
}

void MainView::ConnectList() {
    connect(m_logView, &LogView::openRequested, this, &MainView::ShowEntryDetail);
    connect(m_logView, &LogView::editRequested, this, &MainView::EditSelectedEntry);
    connect(m_logView, &LogView::duplicateRequested, this, &MainView::DuplicateSelectedEntry);
    connect(m_logView, &LogView::deleteConfirmed, this, &MainView::DeleteSelectedEntry);
}

MainView::~MainView() {
    m_settings.Write(setting::CategoryFilter, m_filters.category);
    m_settings.Write(setting::EventFilter, m_filters.event);
    m_settings.Write(setting::EquipmentFilter, m_filters.equipment);
    m_settings.Write(setting::ActivityFilter, m_filters.activity);
    // The screens refer to the log; they go first.
    delete m_summaryView;
    delete m_logView;
}

LogContext MainView::Context() {
    return LogContext{&m_log, &m_log.AppInfo(), &m_prefs, &m_settings, &m_filters, &m_clock};
}

bool MainView::HasLog() const {
    return m_log.IsUsable();
}

void MainView::CreateSummary() {
    m_summaryView = new SummaryView(Context(), this);
    m_summaryView->hide();
    static_cast<QGridLayout*>(layout())->addWidget(m_summaryView, 0, 0);
}

ViewMode MainView::SetViewMode(ViewMode mode) {
    const ViewMode previous = m_viewMode;
    if (mode == m_viewMode) {
        return previous;
    }
    if (m_viewMode == ViewMode::LogScreen) {
        m_logView->hide();
    } else if (m_summaryView != nullptr) {
        m_summaryView->hide();
    }
    if (mode == ViewMode::LogScreen) {
        m_logView->show();
    } else if (m_summaryView != nullptr) {
        m_summaryView->RefreshSummary();
        m_summaryView->show();
    }
    m_viewMode = mode;
    emit viewModeChanged();
    return previous;
}

void MainView::ShowAllEntries() {
    m_filters = Filters{};
    FillLogList();
}

bool MainView::OnCommand(int command) {
    if (NeedsLog(command) && !HasLog()) {
        // Without a log (error 1010 or 1004 at start) these commands are
        // disabled; should one still arrive, it does nothing.
        return true;
    }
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
    if (FindFilterCommand(command) != nullptr) {
        RunFilterCommand(command);
        return true;
    }
    return false;
}

void MainView::RunListCommand(int command) {
    const EntryUse use = CountEntryUse(m_log);
    bool changed = false;
    switch (command) {
    case res::kCmdCategoryList:
        changed = RunCategoryList(this, m_settings, m_log, use);
        break;
    case res::kCmdActivityList:
        changed = RunActivityList(this, m_settings, m_log.AppInfo(), use);
        break;
    case res::kCmdEquipmentList:
        changed = RunEquipmentList(this, m_settings, m_log.AppInfo(), use);
        break;
    case res::kCmdEventList:
        changed = RunEventList(this, m_settings, m_log.AppInfo(), use);
        break;
    default:
        break;
    }
    if (changed) {
        // Names shown on both screens, and the filters, may have changed.
        ForgetRemovedFilterItems(Context());
        CommitChanges(true);
        FillLogList();
    }
    if (m_viewMode == ViewMode::LogScreen) {
        m_logView->setFocus();
    }
}

void MainView::RunPreferenceCommand(int command) {
    if (command == res::kCmdPreferences) {
        // The command bar stays out of reach while the sheet is up.
        if (m_commandBar != nullptr) {
            m_commandBar->hide();
        }
        const bool accepted = RunPreferences(this, m_log.AppInfo(), m_settings);
        if (m_commandBar != nullptr) {
            m_commandBar->show();
        }
        if (accepted) {
            CommitChanges(true);
            m_prefs = LoadDisplayPrefs(m_settings);
            BuildColumns();
            FillLogList();
        }
        return;
    }
    const QString previous = QString::fromStdU16String(m_settings.Read(setting::DataFile));
    if (RunDataFileDialog(this, m_settings)) {
        OpenChosenDataFile(previous);
    }
}

void MainView::RunFilterCommand(int command) {
    if (fellstride::RunFilterCommand(this, FindFilterCommand(command)->kind, Context())) {
        FillLogList();
    }
}

void MainView::UpdateCommand(int command, QAction& action) const {
    action.setEnabled(!NeedsLog(command) || HasLog());
    if (command == res::kCmdLogScreen || command == res::kCmdSummaryScreen) {
        action.setCheckable(true);
        action.setChecked(m_viewMode == (command == res::kCmdLogScreen ? ViewMode::LogScreen
                                                                       : ViewMode::SummaryScreen));
    } else if (command == res::kCmdShowAllEntries) {
        action.setCheckable(true);
        action.setChecked(m_filters.ShowsAll());
    }
}

void MainView::UpdateMenuTexts(QMenu& menu) {
    if (!HasLog()) {
        return;
    }
    for (QAction* action : menu.actions()) {
        if (const FilterCommand* filter = FindFilterCommand(action->objectName().toInt())) {
            const QString text = FilterMenuText(filter->kind, Context());
            if (!text.isEmpty()) {
                action->setText(text);
            }
        }
    }
}

} // namespace fellstride
