#include "ui/MainView.h"

#include "dialogs/PreferenceCommands.h"
#include "model/EntryUse.h"
#include "model/SettingsStore.h"
#include "ui/CalendarView.h"
#include "ui/FilterCommands.h"
#include "ui/LogView.h"
#include "ui/RecordsView.h"
#include "ui/SummaryView.h"
#include "ui/TrendsView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QUndoStack>

namespace fellstride {

MainView::MainView(SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_clock(clock) {
    setObjectName(QStringLiteral("mainView"));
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
    m_undoStack = new QUndoStack(this);
    m_undoStack->setObjectName(QStringLiteral("undoStack"));
    // Each list step holds a category per entry; a hundred steps stay small.
    m_undoStack->setUndoLimit(100);
    ConnectList();
    MakeHeartbeat();
    connect(&m_watcher, &DataFileWatcher::changed, this, &MainView::OnDataFileChanged);
}

// The session renews its lock on every beat; a log without one ignores it.
void MainView::MakeHeartbeat() {
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(std::chrono::milliseconds(LogSession::kHeartbeat));
    connect(m_heartbeat, &QTimer::timeout, this, [this] { m_session.RefreshLock(); });
    m_heartbeat->start();
}

void MainView::ConnectList() {
    connect(m_logView, &LogView::openRequested, this, &MainView::ShowEntryDetail);
    connect(m_logView, &LogView::deleteConfirmed, this, &MainView::DeleteSelectedEntry);
    connect(m_logView, &LogView::columnsChosen, this, [this] {
        const int selected = RecordIndexOfRow(-1);
        BuildColumns();
        FillLogList();
        SelectRecordRow(selected);
    });
}

MainView::~MainView() {
    m_settings.Write(setting::CategoryFilter, m_filters.category);
    m_settings.Write(setting::EventFilter, m_filters.event);
    m_settings.Write(setting::EquipmentFilter, m_filters.equipment);
    m_settings.Write(setting::ActivityFilter, m_filters.activity);
    // Its steps refer to the log, and clearing them would update menus of a
    // window being torn down.
    m_undoStack->blockSignals(true);
    delete m_undoStack;
    // The screens refer to the log; they go first.
    delete m_trendsView;
    delete m_calendarView;
    delete m_recordsView;
    delete m_summaryView;
    delete m_logView;
}

LogContext MainView::Context() {
    return LogContext{&Log(),     &Log().AppInfo(), &m_prefs, &m_settings, &m_session.Items(),
                      &m_filters, &m_clock};
}

void MainView::CreateSummary() {
    m_summaryView = new SummaryView(Context(), this);
    m_summaryView->hide();
    static_cast<QGridLayout*>(layout())->addWidget(m_summaryView, 0, 0);
    CreateProgressScreens();
}

ViewMode MainView::SetViewMode(ViewMode mode) {
    const ViewMode previous = m_viewMode;
    if (mode == m_viewMode) {
        return previous;
    }
    if (QWidget* shown = Screen(m_viewMode)) {
        shown->hide();
    }
    if (QWidget* next = Screen(mode)) {
        RefreshScreen(mode);
        next->show();
    }
    m_viewMode = mode;
    FocusShownScreen();
    emit viewModeChanged();
    return previous;
}

void MainView::FocusShownScreen() {
    QWidget* shown = m_logView;
    if (m_viewMode == ViewMode::SummaryScreen && m_summaryView != nullptr) {
        shown = m_summaryView->List();
    }
    // The window gives its focus to the view, and the view to its shown list.
    setFocusProxy(shown);
    shown->setFocus();
}

void MainView::ShowAllEntries() {
    m_filters = Filters{};
    FillLogList();
}

void MainView::EditList(ListEditor edit, const char* undoText) {
    LogDocument::ListsState before = Log().Lists();
    if (edit(this, m_settings, Log(), CountEntryUse(Log()))) {
        // Names shown on both screens, and the filters, may have changed.
        ForgetRemovedFilterItems(Context());
        CommitChanges(true);
        FillLogList();
        m_undoStack->push(new ListsChangeCommand(
            QCoreApplication::translate("EntryUndo", undoText), Log(), std::move(before),
            Log().Lists(), [this](const UndoOutcome& outcome) { ShowUndoStep(outcome); }));
    }
    FocusShownScreen();
}

void MainView::RunPreferences() {
    // The command bar stays in place, out of reach, while the sheet is up.
    if (m_commandBar != nullptr) {
        m_commandBar->setEnabled(false);
    }
    const bool accepted = fellstride::RunPreferences(this, Log().AppInfo(), m_settings);
    if (m_commandBar != nullptr) {
        m_commandBar->setEnabled(true);
    }
    if (accepted) {
        CommitChanges(true);
        m_prefs = LoadDisplayPrefs(m_settings);
        BuildColumns();
        FillLogList();
    }
}

void MainView::ChooseDataFile() {
    const QString previous = QString::fromStdU16String(m_settings.Read(setting::DataFile));
    if (RunDataFileDialog(this, m_settings)) {
        OpenChosenDataFile(previous);
    }
}

void MainView::OpenDataFile(const QString& path) {
    const QString previous = QString::fromStdU16String(m_settings.Read(setting::DataFile));
    m_settings.Write(setting::DataFile, path.toStdU16String());
    OpenChosenDataFile(previous);
}

void MainView::ChooseFilter(FilterKind kind) {
    if (RunFilterCommand(this, kind, Context())) {
        FillLogList();
    }
}

} // namespace fellstride
