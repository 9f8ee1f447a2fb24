#pragma once

// The program's top-level window: the menu bar ("Edit" and "Display"), the
// toolbar (Log Screen, Summary Screen, About), the accelerators and the main
// view. Every command goes to the view first; what it leaves is handled here.

#include <QMainWindow>

#include <map>

class QAction;
class QMenu;
class QToolBar;

namespace fellstride {

class MainView;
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
    // The action of a command id (objectName is the id), or null.
    QAction* CommandAction(int command) const;

    void OnCommand(int command);
    // Check marks, enabling, texts and pressed buttons from the view's state.
    void UpdateCommandUI();
    // The place and size the window was last closed at, or a comfortable size
    // on the first start.
    void RestoreGeometry();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // With a failed save pending the view asks first, and may keep the window.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* MakeAction(int command, const QString& text);
    void AddMenus();
    void AddToolbar();
    void AddAccelerators();
    void ShowAbout();

    SettingsStore& m_settings;
    const Clock& m_clock;
    MainView* m_view = nullptr;
    QToolBar* m_commandBar = nullptr;
    std::map<int, QAction*> m_actions;
};

} // namespace fellstride
