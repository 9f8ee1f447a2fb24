#pragma once

// One row per command: what the user sees of it (text, icon, shortcut, where it
// is placed), when it can run, and what it does. Menus, toolbars, shortcuts and
// context menus are all built from the rows (see CommandActions), so adding a
// command is one value in Command.h and one row in CommandTable.cpp.

#include "ui/Command.h"

#include <QKeySequence>
#include <QStyle>

#include <span>

class QString;

namespace fellstride {

class EntryDetailDialog;
class MainWindow;
class SummaryView;

// The menus commands are placed in, in the order of the menu table.
enum class CommandMenu { None, File, Edit, View, Settings, Help, LogList, EntryDetail, Equipment };

// The toolbars commands are placed on.
enum class CommandBar { None, Main, EntryDetail };

// What a command acts on: the window for its menu bar, toolbar, shortcuts and
// the Log Screen's menu; the entry detail screen and the Summary Screen for
// their own. Only the pointer of the place a row is built for is set.
struct CommandTarget {
    MainWindow* window = nullptr;
    EntryDetailDialog* detail = nullptr;
    SummaryView* summary = nullptr;
};

// A standard key of the desktop, or else a sequence of our own; a standard key
// the desktop leaves unbound falls back to the sequence of our own.
struct CommandShortcut {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination keys;

    QKeySequence Sequence() const;
};

constexpr CommandShortcut Keys(QKeyCombination keys) {
    return {QKeySequence::UnknownKey, keys};
}
constexpr CommandShortcut StandardKeys(QKeySequence::StandardKey key,
                                       QKeyCombination fallback = {}) {
    return {key, fallback};
}
// The screens are Ctrl+1, Ctrl+2, ... in the order of their view modes, so that
// a screen added to the View menu takes the next number.
constexpr CommandShortcut ScreenKeys(int screen) {
    return Keys(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + screen));
}

// A picture of ours (":/icons/NAME.png" and NAME@2x.png), or else one of the style's.
struct CommandIcon {
    const char* file = nullptr;
    QStyle::StandardPixmap standard = QStyle::SP_CustomBase; // SP_CustomBase: none
};

constexpr CommandIcon FileIcon(const char* name) {
    return {name, QStyle::SP_CustomBase};
}
constexpr CommandIcon StyleIcon(QStyle::StandardPixmap pixmap) {
    return {nullptr, pixmap};
}

struct CommandRow {
    using Handler = void (*)(const CommandTarget&);
    using Condition = bool (*)(const CommandTarget&);
    using LiveText = QString (*)(const CommandTarget&);

    Command command;
    const char* name; // the objectName of its action
    const char* text; // translated in the "Command" context, with its mnemonic
    CommandShortcut shortcut{};
    CommandIcon icon{};
    CommandMenu menu = CommandMenu::None;
    int group = 0; // a line parts neighbours of different groups in a menu
    CommandBar bar = CommandBar::None;
    // Disabled while no log is open.
    bool needsLog = false;
    // Disabled while the log is read-only; run anyway, it is refused with a message.
    bool changesLog = false;
    // The check mark; checkable only with one.
    Condition checked = nullptr;
    // A further condition for being enabled, such as a selected entry.
    Condition available = nullptr;
    // The text as its menu opens, when that depends on the log; empty keeps the text.
    LiveText liveText = nullptr;
    Handler run = nullptr;
};

struct MenuRow {
    CommandMenu menu;
    const char* name;  // the objectName of the QMenu
    const char* title; // translated in the "Command" context, with its mnemonic
    bool onMenuBar;    // on the main window's menu bar, in this order
};

// Every command, in menu and toolbar order.
std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(Command command);
std::span<const MenuRow> MenuRows();
const MenuRow& MenuRowOf(CommandMenu menu);

// What enabling follows: whether a log is open and whether it is read-only.
struct CommandState {
    bool hasLog = true;
    bool readOnly = false;
};
CommandState StateOf(const CommandTarget& target);
// Tells the user why a change to a read-only log is refused.
void TellChangeRefused(const CommandTarget& target);

} // namespace fellstride
