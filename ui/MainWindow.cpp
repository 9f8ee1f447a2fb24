#include "ui/MainWindow.h"

#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/AboutDialog.h"
#include "ui/CommandActions.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/Manual.h"
#include "ui/StartRequest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>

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
    // Changes made from the list's keys or the detail screen move the stack too.
    connect(m_view->UndoStack(), &QUndoStack::indexChanged, this, &MainWindow::UpdateCommandUI);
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
            const QString title = QCoreApplication::translate("Command", row.title);
            menuBar()->addMenu(m_commands->MakeMenu(row.menu, title, menuBar()));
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
    CommandAction(Command::Preferences)->setMenuRole(QAction::PreferencesRole);
    CommandAction(Command::About)->setMenuRole(QAction::AboutRole);
    CommandAction(Command::AboutQt)->setMenuRole(QAction::AboutQtRole);
    // Not every platform turns the Menu key into a context menu event: it is a
    // second key of Shift+F10's command.
    QAction* contextMenu = CommandAction(Command::ContextMenu);
    contextMenu->setShortcuts({contextMenu->shortcut(), QKeySequence(Qt::Key_Menu)});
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
    FitToScreen();
}

// A place saved on a larger screen, or the first size on a small one, would
// put part of the window out of reach.
void MainWindow::FitToScreen() {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    // The frame is known once the window is shown; before, it counts as none.
    const QRect frame = frameGeometry();
    const QMargins border(geometry().left() - frame.left(), geometry().top() - frame.top(),
                          frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    const QRect available = screen()->availableGeometry();
    resize(size().boundedTo(available.marginsRemoved(border).size()));
    const QSize outer = frameGeometry().size();
    move(std::clamp(frame.left(), available.left(), available.right() + 1 - outer.width()),
         std::clamp(frame.top(), available.top(), available.bottom() + 1 - outer.height()));
}

void MainWindow::TakeRequest(const StartRequest& request) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // A sheet or message that is up keeps the window until it closes.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    if (!request.dataFile.isEmpty()) {
        m_view->OpenDataFile(request.dataFile);
    }
    if (!request.imports.isEmpty()) {
        m_view->ImportFiles(request.imports);
    }
    UpdateCommandUI();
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

void MainWindow::ShowManual() {
    const QString page = ManualPage(QCoreApplication::applicationDirPath());
    if (page.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        AppPrompts().Message(this,
                             tr("The manual could not be opened: it is missing from this "
                                "installation, or no web browser is set up."),
                             tr("Fellstride Manual"), Prompts::Icon::Warning, Prompts::Buttons::Ok);
    }
}

void MainWindow::OpenContextMenu() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != this) {
        return;
    }
    // Lists take their menus on the viewport, at the current row.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(focus);
    QWidget* target = scrollArea != nullptr ? scrollArea->viewport() : focus;
    QPoint point = target->rect().center();
    if (const auto* list = qobject_cast<QAbstractItemView*>(focus);
        list != nullptr && list->currentIndex().isValid()) {
        point = list->visualRect(list->currentIndex()).center();
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, point, target->mapToGlobal(point));
    QCoreApplication::sendEvent(target, &event);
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
