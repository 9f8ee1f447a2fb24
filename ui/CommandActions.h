#pragma once

// The actions of one window or screen, made from the command table: its menus,
// toolbar and shortcuts share one QAction per command, named after the command,
// and enabled and checked from the table's columns.

#include "ui/CommandTable.h"

#include <QObject>

#include <map>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace fellstride {

class CommandActions : public QObject {
    Q_OBJECT
public:
    // The handlers act on target; owner holds the actions.
    CommandActions(const CommandTarget& target, QWidget* owner);

    // The command's action, made on first use.
    QAction* Action(Command command);
    // The action when one was made, else null.
    QAction* FindAction(Command command) const;

    // A menu of the commands placed in it, parted by group, refreshed as it opens.
    QMenu* MakeMenu(CommandMenu menu, const QString& title, QWidget* parent);
    void FillToolBar(CommandBar bar, QToolBar& toolBar);
    // Puts the commands that have a shortcut but no menu or toolbar on window.
    void AddShortcuts(QWidget& window);

    // Runs the command unless the log it needs is missing or read-only.
    void Run(Command command);
    // Enabling and check marks of every action made.
    void Update();

private:
    void UpdateTexts(const QMenu& menu);

    CommandTarget m_target;
    QWidget* m_owner;
    std::map<Command, QAction*> m_actions;
};

} // namespace fellstride
