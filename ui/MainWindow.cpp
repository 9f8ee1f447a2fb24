#include "ui/MainWindow.h"

#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"
#include "ui/AboutDialog.h"
#include "ui/CommandActions.h"
#include "ui/LogView.h"
#include "ui/MainView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QToolBar>
#include <QUrl>

namespace fellstride {

namespace {

// The local files among dropped items; empty when there are none.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

} // namespace

MainWindow::MainWindow(SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_clock(clock) {
    setWindowTitle(ToQString(kDisplayName));
    setFocusPolicy(Qt::StrongFocus);
    // Files dropped on the window are imported, as by "Import...".
    setAcceptDrops(true);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QAction* import = CommandAction(Command::Import);
    if (import != nullptr && import->isEnabled() && !DroppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = DroppedFiles(event->mimeData());
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The drag's source waits until the drop returns: the import runs after.
    QMetaObject::invokeMethod(
        this, [this, paths] { m_view->ImportFiles(paths); }, Qt::QueuedConnection);
}

MainWindow::~MainWindow() = default;

bool MainWindow::Create() {
    m_view = new MainView(m_settings, m_clock, this);
    setCentralWidget(m_view);
    connect(m_view, &MainView::viewModeChanged, this, &MainWindow::UpdateCommandUI);
    m_commands = new CommandActions(CommandTarget{.window = this}, this);
    AddMenus();
    AddToolbar();
    m_view->SetCommandBar(m_commandBar);
    AddShortcuts();
    m_view->List()->SetContextMenu(
        m_commands->MakeMenu(CommandMenu::LogList, QString(), m_view->List()));
    const bool opened = m_view->OpenLog();
    UpdateCommandUI();
    return opened;
}

QAction* MainWindow::CommandAction(Command command) const {
    return m_commands != nullptr ? m_commands->FindAction(command) : nullptr;
}

void MainWindow::AddMenus() {
    for (const MenuRow& row : MenuRows()) {
        if (row.onMenuBar) {
            // "&Edit" and "&Display": Alt+E and Alt+D open them.
            const QString title = QCoreApplication::translate("Command", row.title);
            menuBar()->addMenu(m_commands->MakeMenu(row.menu, QLatin1Char('&') + title, menuBar()));
        }
    }
}

void MainWindow::AddToolbar() {
    m_commandBar = addToolBar(tr("Command bar"));
    m_commandBar->setObjectName(QStringLiteral("commandBar"));
    m_commandBar->toggleViewAction()->setObjectName(QStringLiteral("showCommandBar"));
    m_commandBar->setMovable(false);
    m_commandBar->setIconSize(QSize(16, 16));
    m_commands->FillToolBar(CommandBar::Main, *m_commandBar);
}

void MainWindow::AddShortcuts() {
    m_commands->AddShortcuts(*this);
    CommandAction(Command::Exit)->setMenuRole(QAction::QuitRole);
    // F10 opens the first menu, as on other desktop windows.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty()) {
            menuBar()->setActiveAction(menus.first());
        }
    });
}

void MainWindow::RestoreGeometry() {
    // The handheld filled its screen; on a desktop the log gets a window of a
    // comfortable size to start with.
    const StoredBytes place = m_settings.Read(setting::MainWindowPlace);
    if (!restoreGeometry(QByteArray(reinterpret_cast<const char*>(place.data()),
                                    static_cast<qsizetype>(place.size())))) {
        resize(960, 640);
    }
}

void MainWindow::OnCommand(Command command) {
    m_commands->Run(command);
    UpdateCommandUI();
}

void MainWindow::UpdateCommandUI() {
    if (m_commands != nullptr) {
        m_commands->Update();
    }
}

void MainWindow::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_view != nullptr && !m_view->CanQuit()) {
        event->ignore();
        return;
    }
    const QByteArray place = saveGeometry();
    m_settings.Write(setting::MainWindowPlace, StoredBytes(place.begin(), place.end()));
    if (m_view != nullptr) {
        m_view->SaveColumnWidths();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::focusInEvent(QFocusEvent*) {
    if (m_view != nullptr) {
        m_view->setFocus();
    }
}

} // namespace fellstride
