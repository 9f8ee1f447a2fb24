/*
 * Makes and keeps one QAction per command for one window or screen. Each action is built lazily
 * from the command's table row and shared by every menu, toolbar and shortcut that shows that
 * command. Action caches each one in m_actions, and MakeMenu, FillToolBar and AddShortcuts walk
 * the table in order and place the cached actions. A trigger goes through Run, which checks the
 * log state from StateOf before calling the row's handler. Update then refreshes enabling and
 * check marks on every action made so far, and menus also call Update and UpdateTexts each time
 * they open.
 */
#include "ui/CommandActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace fellstride {

namespace {

// Each picture at 16 pixels and, for screens scaled by two, at 32.
QIcon IconOf(const CommandIcon& icon, const QWidget& owner) {
    // A picture file wins over a style icon when a row names both.
    if (icon.file != nullptr) {
        QIcon pictures;
        const QString name = QString::fromLatin1(icon.file);
        pictures.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16));
        pictures.addFile(QStringLiteral(":/icons/%1@2x.png").arg(name), QSize(32, 32));
        return pictures;
    }
    // SP_CustomBase marks a row with no icon, which gives an empty QIcon.
    return icon.standard != QStyle::SP_CustomBase ? owner.style()->standardIcon(icon.standard)
                                                  : QIcon();
}

// All three conditions must hold. A row that changes the log is disabled on a read-only log even
// when its own condition is met.
bool IsEnabled(const CommandRow& row, const CommandTarget& target, const CommandState& state) {
    return (!row.needsLog || state.hasLog) && (!row.changesLog || !state.readOnly) &&
           (row.available == nullptr || row.available(target));
}

} // namespace

// The owner is the QObject parent, so this object is deleted along with it.
CommandActions::CommandActions(const CommandTarget& target, QWidget* owner)
    : QObject(owner), m_target(target), m_owner(owner) {}

QAction* CommandActions::Action(Command command) {
    if (QAction* made = FindAction(command)) {
        return made;
    }
    const CommandRow& row = RowOf(command);
    // The action is parented to the owner. Its text is translated once here, and only liveText
    // replaces it later.
    auto* action = new QAction(QCoreApplication::translate("Command", row.text), m_owner);
    action->setObjectName(QString::fromLatin1(row.name));
    action->setShortcut(row.shortcut.Sequence());
    action->setIcon(IconOf(row.icon, *m_owner));
    action->setCheckable(row.checked != nullptr);
    // Every trigger, whether from a menu, a toolbar or a shortcut, goes through Run so that the
    // log checks apply.
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    m_actions.emplace(command, action);
    return action;
}

QAction* CommandActions::FindAction(Command command) const {
    const auto found = m_actions.find(command);
    return found != m_actions.end() ? found->second : nullptr;
}

QMenu* CommandActions::MakeMenu(CommandMenu place, const QString& title, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QString::fromLatin1(MenuRowOf(place).name));
    const CommandRow* previous = nullptr;
    for (const CommandRow& row : CommandRows()) {
        if (row.menu != place) {
            continue;
        }
        // Separators depend only on consecutive rows of this menu. In the File menu, Import and
        // Export CSV are group 0, Data File is 1 and Quit is 2, so a line goes before Data File
        // and another before Quit.
        if (previous != nullptr && previous->group != row.group) {
            menu->addSeparator();
        }
        menu->addAction(Action(row.command));
        previous = &row;
    }
    // Enabling, check marks and live texts are refreshed each time the menu opens, so they reflect
    // changes made since the last Update.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        Update();
        UpdateTexts(*menu);
    });
    return menu;
}

void CommandActions::FillToolBar(CommandBar bar, QToolBar& toolBar) {
    for (const CommandRow& row : CommandRows()) {
        if (row.bar == bar) {
            toolBar.addAction(Action(row.command));
        }
    }
}

void CommandActions::AddShortcuts(QWidget& window) {
    for (const CommandRow& row : CommandRows()) {
        // Commands in no menu or toolbar, such as Save and Context Menu, reach the window only
        // here, which lets their shortcut work. Rows without a key sequence are left out.
        if (row.menu == CommandMenu::None && row.bar == CommandBar::None &&
            !row.shortcut.Sequence().isEmpty()) {
            window.addAction(Action(row.command));
        }
    }
}

void CommandActions::Run(Command command) {
    const CommandRow& row = RowOf(command);
    const CommandState state = StateOf(m_target);
    // A disabled action cannot be chosen; a command that still arrives without
    // its log does nothing, and a change to a read-only log is refused.
    if (row.needsLog && !state.hasLog) {
        return;
    }
    if (row.changesLog && state.readOnly) {
        TellChangeRefused(m_target);
        return;
    }
    row.run(m_target);
    // Enabling is recomputed after every handler, because it reads state that a handler can
    // change, such as the undo stack or the screen shown.
    Update();
}

void CommandActions::Update() {
    const CommandState state = StateOf(m_target);
    // Only actions already made are touched here. An action made later gets its state at the next
    // Update.
    for (const auto& [command, action] : m_actions) {
        const CommandRow& row = RowOf(command);
        action->setEnabled(IsEnabled(row, m_target, state));
        if (row.checked != nullptr) {
            action->setChecked(row.checked(m_target));
        }
    }
}

void CommandActions::UpdateTexts(const QMenu& menu) {
    const CommandState state = StateOf(m_target);
    for (const auto& [command, action] : m_actions) {
        const CommandRow& row = RowOf(command);
        // Skips rows without live text, rows whose log is missing, and actions this menu does not
        // hold. A shared action is therefore renamed only when a menu holding it opens.
        if (row.liveText == nullptr || (row.needsLog && !state.hasLog) ||
            !menu.actions().contains(action)) {
            continue;
        }
        const QString text = row.liveText(m_target);
        // An empty text leaves the action's current text in place.
        if (!text.isEmpty()) {
            action->setText(text);
        }
    }
}

} // namespace fellstride
