#pragma once

// The program's top-level window: the menu bar (File, Edit, View, Settings,
// Help), the toolbar (New Entry, the screens, About), the shortcuts and the main
// view. Its commands come from the command table.

#include "ui/Command.h"

#include <QMainWindow>

class QAction;
class QToolBar;

namespace fellstride {

class CommandActions;
class MainView;
struct StartRequest;
class Clock;
class SettingsStore;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SettingsStore& settings, const Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creates the view and the command bar and opens the log. False when the
    // frame cannot be used; whoever failed has told the user why.
    bool Create();

    MainView* View() const { return m_view; }
    QToolBar* CommandBar() const { return m_commandBar; }
    // The action of a command of the window's menus, toolbar, shortcuts or
    // the Log Screen's menu (its objectName is the command's name), or null.
    QAction* CommandAction(Command command) const;

    void OnCommand(Command command);
    // Check marks, enabling and pressed buttons from the view's state.
    void UpdateCommandUI();
    void ShowAbout();
    // The user manual in the desktop's browser, or a message saying it is missing.
    void ShowManual();
    // The focused control's context menu, as a right-click on its current item
    // would open it (Shift+F10).
    void OpenContextMenu();
    // A later start's request: the window comes to the front, opens the data
    // file and imports the files.
    void TakeRequest(const StartRequest& request);
    // The place and size the window was last closed at, or a comfortable size
    // on the first start, fitted to the screen.
    void RestoreGeometry();
    // Keeps the window's size and place, frame included, within the screen's
    // available area.
    void FitToScreen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // With a failed save pending the view asks first, and may keep the window.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddMenus();
    void AddToolbar();
    void AddShortcuts();

    SettingsStore& m_settings;
    const Clock& m_clock;
    MainView* m_view = nullptr;
    QToolBar* m_commandBar = nullptr;
    CommandActions* m_commands = nullptr;
};

} // namespace fellstride
