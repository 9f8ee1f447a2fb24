#include "ui/MainWindow.h"

#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"
#include "res/CommandIds.h"
#include "res/Menus.h"
#include "ui/AboutDialog.h"
#include "ui/MainView.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QToolBar>
#include <QUrl>

namespace fellstride {

namespace {

// Each image at 16 pixels and, for screens scaled by two, at 32.
QIcon TwoResolutionIcon(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(name), QSize(32, 32));
    return icon;
}

QIcon ToolbarIcon(int command) {
    switch (command) {
    case res::kCmdLogScreen:
        return TwoResolutionIcon(QStringLiteral("log-screen"));
    case res::kCmdSummaryScreen:
        return TwoResolutionIcon(QStringLiteral("summary-screen"));
    case res::kCmdNewEntry:
        return TwoResolutionIcon(QStringLiteral("new-entry"));
    default:
        return TwoResolutionIcon(QStringLiteral("about"));
    }
}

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
    const QAction* import = CommandAction(res::kCmdImport);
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
    AddMenus();
    AddToolbar();
    m_view->SetCommandBar(m_commandBar);
    AddAccelerators();
    const bool opened = m_view->OpenLog();
    UpdateCommandUI();
    return opened;
}

QAction* MainWindow::CommandAction(int command) const {
    const auto found = m_actions.find(command);
    return found != m_actions.end() ? found->second : nullptr;
}

QAction* MainWindow::MakeAction(int command, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(command));
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    m_actions.emplace(command, action);
    return action;
}

void MainWindow::AddMenus() {
    for (const res::MenuPopup& popup : res::MainMenu()) {
        // "&Edit" and "&Display": Alt+E and Alt+D open them.
        QMenu* menu = menuBar()->addMenu(QLatin1Char('&') + ToQString(popup.title));
        menu->setObjectName(QString::number(popup.titleStringId));
        for (const res::MenuItem& item : popup.items) {
            if (item.command == res::kSeparator) {
                menu->addSeparator();
            } else {
                menu->addAction(MakeAction(item.command, ToQString(item.text)));
            }
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            UpdateCommandUI();
            m_view->UpdateMenuTexts(*menu);
        });
    }
}

void MainWindow::AddToolbar() {
    m_commandBar = addToolBar(QStringLiteral("Command bar"));
    m_commandBar->setObjectName(QString::number(res::kIdCommandBar));
    m_commandBar->setMovable(false);
    m_commandBar->setIconSize(QSize(16, 16));
    for (const res::ToolbarButton& button : res::MainToolbar()) {
        QAction* action = CommandAction(button.command);
        if (action == nullptr) {
            action = MakeAction(button.command, ToQString(button.tip));
        }
        action->setIcon(ToolbarIcon(button.command));
        action->setCheckable(button.checkable);
        m_commandBar->addAction(action);
    }
}

void MainWindow::AddAccelerators() {
    for (const res::Accelerator& accelerator : res::MainAccelerators()) {
        QAction* action = CommandAction(accelerator.command);
        if (action == nullptr) {
            action = MakeAction(accelerator.command, QString());
            addAction(action);
        }
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(accelerator.key)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    CommandAction(res::kCmdExit)->setMenuRole(QAction::QuitRole);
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

void MainWindow::OnCommand(int command) {
    if (!m_view->OnCommand(command)) {
        switch (command) {
        case res::kCmdAbout:
            ShowAbout();
            break;
        case res::kCmdExit:
            close();
            break;
        default:
            break;
        }
    }
    UpdateCommandUI();
}

void MainWindow::UpdateCommandUI() {
    for (const auto& [command, action] : m_actions) {
        m_view->UpdateCommand(command, *action);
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
