/*
 * The main window. Create builds the CMainView as the central widget, then the menus, toolbar and
 * accelerators from the resource tables; all of them share one QAction per command id, kept in
 * m_actions. Every action's trigger goes to OnCommand, which offers it to the view first and
 * handles only New Entry, About and Exit itself. After each command, and before each menu opens,
 * UpdateCommandUI lets the view set every action's enabled and checked state. Closing asks the
 * view whether the program may quit.
 */
#include "ui/CMainFrame.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"
#include "res/CommandIds.h"
#include "res/Menus.h"
#include "ui/CAboutBox.h"
#include "ui/CMainView.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QToolBar>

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
    default:
        // Any other command gets the About image.
        return TwoResolutionIcon(QStringLiteral("about"));
    }
}

} // namespace

CMainFrame::CMainFrame(SettingsStore& settings, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_clock(clock) {
    setWindowTitle(ToQString(kDisplayName));
    setFocusPolicy(Qt::StrongFocus);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create() {
    // The view must exist before the menus are built, since their aboutToShow handlers and
    // UpdateCommandUI call into it.
    m_wndView = new CMainView(this, m_settings, m_clock);
    setCentralWidget(m_wndView);
    AddMenus();
    AddToolbar();
    AddAccelerators();
    // The log opens after the commands exist, so UpdateCommandUI can set them from the outcome; a
    // failed open leaves the window built, but Create returns false.
    const bool opened = m_wndView->OpenLog();
    UpdateCommandUI();
    return opened;
}

QAction* CMainFrame::CommandAction(int command) const {
    const auto found = m_actions.find(command);
    return found != m_actions.end() ? found->second : nullptr;
}

QAction* CMainFrame::MakeAction(int command, const QString& text) {
    auto* action = new QAction(text, this);
    // The object name is the command id, which the view reads back with toInt in UpdateMenuTexts.
    action->setObjectName(QString::number(command));
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    // emplace leaves an existing entry in place, so the first action made for an id stays the one
    // found by CommandAction.
    m_actions.emplace(command, action);
    return action;
}

void CMainFrame::AddMenus() {
    for (const res::MenuPopup& popup : res::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(ToQString(popup.title));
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
            // The states are refreshed first, then the view retitles the filter items before the
            // menu appears.
            m_wndView->UpdateMenuTexts(*menu);
        });
    }
}

void CMainFrame::AddToolbar() {
    m_wndCommandBar = addToolBar(QStringLiteral("Command bar"));
    m_wndCommandBar->setObjectName(QString::number(res::kIdCommandBar));
    m_wndCommandBar->setMovable(false);
    m_wndCommandBar->setIconSize(QSize(16, 16));
    for (const res::ToolbarButton& button : res::MainToolbar()) {
        QAction* action = CommandAction(button.command);
        // Buttons reuse the menu's action for the same command, so enabling and checking stay in
        // step; only commands missing from the menus get a new action.
        if (action == nullptr) {
            action = MakeAction(button.command, ToQString(button.tip));
        }
        action->setIcon(ToolbarIcon(button.command));
        action->setCheckable(button.checkable);
        m_wndCommandBar->addAction(action);
    }
}

void CMainFrame::AddAccelerators() {
    for (const res::Accelerator& accelerator : res::MainAccelerators()) {
        QAction* action = CommandAction(accelerator.command);
        if (action == nullptr) {
            action = MakeAction(accelerator.command, QString());
            // An action that belongs to no menu or toolbar must be added to the window for its
            // shortcut to fire.
            addAction(action);
        }
        // Each accelerator is Ctrl plus the table's key, active anywhere in this window.
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(accelerator.key)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void CMainFrame::OnCommand(int command) {
    // The view gets first refusal; false means it did not take the command.
    if (!m_wndView->OnCommand(command)) {
        switch (command) {
        case res::kCmdNewEntry:
            m_wndView->NewEntryWithPresetDate();
            break;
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
    // This runs after every command, whether or not it was handled.
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI() {
    for (const auto& [command, action] : m_actions) {
        m_wndView->UpdateCommand(command, *action);
    }
}

void CMainFrame::ShowAbout() {
    CAboutBox about(this);
    about.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_wndView != nullptr && !m_wndView->CanQuit()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::focusInEvent(QFocusEvent*) {
    if (m_wndView != nullptr) {
        // Focus given to the frame is passed on to the view.
        m_wndView->setFocus();
    }
}

} // namespace fellstride
