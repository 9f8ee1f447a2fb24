/*
 * Holds the constant command table and menu table, from which CommandActions builds every action
 * and menu, along with lookups over both tables. Each row's handler and conditions are plain
 * function pointers: captureless lambdas or template instances that act through the CommandTarget.
 * Window rows reach the main view through View, while the detail and Summary Screen rows use their
 * own pointers. The table's order is the order of items in each menu and on each toolbar. A
 * compile-time check refuses a repeated command or name, and StateOf supplies the log state that
 * both enabling and Run follow.
 */
#include "ui/CommandTable.h"

#include "dialogs/ListCommands.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "ui/EntryDetailDialog.h"
#include "ui/FilterCommands.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/SummaryView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace fellstride {

namespace {

// Use this only for rows built on the main window. It dereferences target.window, which is null
// for the detail and Summary Screen targets.
MainView& View(const CommandTarget& target) {
    return *target.window->View();
}

bool HasSelectedEntry(const CommandTarget& target) {
    // A negative row is read as no selection, which disables the Log Screen's entry commands.
    return View(target).List()->SelectedRow() >= 0;
}

// The list editors, each on the part of the log its list lives in.
bool EditCategories(QWidget* owner, SettingsStore& settings, LogDocument& log,
                    const EntryUse& use) {
    // The category editor gets the whole log, while the activity, equipment and event editors
    // below get only log.AppInfo(). All four share one signature so that EditList can take any of
    // them.
    return RunCategoryList(owner, settings, log, use);
}
bool EditActivities(QWidget* owner, SettingsStore& settings, LogDocument& log,
                    const EntryUse& use) {
    return RunActivityList(owner, settings, log.AppInfo(), use);
}
bool EditEquipment(QWidget* owner, SettingsStore& settings, LogDocument& log, const EntryUse& use) {
    return RunEquipmentList(owner, settings, log.AppInfo(), use);
}
bool EditEvents(QWidget* owner, SettingsStore& settings, LogDocument& log, const EntryUse& use) {
    return RunEventList(owner, settings, log.AppInfo(), use);
}

// Makes one instance per filter kind, because a LiveText must be a plain function pointer and
// cannot capture the kind.
template <FilterKind kind> QString FilterText(const CommandTarget& target) {
    return FilterMenuText(kind, View(target).Context());
}

using Target = const CommandTarget&;

// "Undo New Entry": the step the command takes, as the stack names it.
QString StepText(const char* text, const QString& step) {
    // For example, "&Undo" with the step "New Entry" gives "&Undo New Entry" through the
    // translated "%1 %2", which lets a language reorder the two. An empty step from the stack
    // gives the command's own text.
    const QString command = QCoreApplication::translate("Command", text);
    return step.isEmpty() ? command
                          : QCoreApplication::translate("Command", "%1 %2").arg(command, step);
}

// Each view mode makes its own instance, so the screen rows get distinct check and run functions
// without captures.
template <ViewMode mode> bool ShowsScreen(Target t) {
    return View(t).GetViewMode() == mode;
}
template <ViewMode mode> void ShowScreen(Target t) {
    // Switching screens needs no open log. These rows have neither needsLog nor changesLog, so
    // they stay enabled.
    View(t).SetViewMode(mode);
}

// Order matters here: it is the order of each menu's items and of each toolbar's buttons. A
// separator falls between neighbouring rows of one menu whose groups differ. So Undo and Redo
// (group -1) are parted from New Entry (0), and New Entry from the list editors (1). Rows with
// changesLog are disabled on a read-only log. The Log Screen's entry rows rely on HasSelectedEntry
// instead of needsLog. A screen's shortcut is Ctrl with Key_1 plus the value of its view mode.
constexpr CommandRow kCommands[] = {
    // The File menu
    {.command = Command::Import,
     .name = "import",
     .text = QT_TRANSLATE_NOOP("Command", "&Import..."),
     .menu = CommandMenu::File,
     .needsLog = true,
     .changesLog = true,
     .run = [](Target t) { View(t).ChooseFilesToImport(); }},
    {.command = Command::ExportCsv,
     .name = "exportCsv",
     .text = QT_TRANSLATE_NOOP("Command", "&Export CSV..."),
     .menu = CommandMenu::File,
     .needsLog = true,
     .run = [](Target t) { View(t).ExportCsv(); }},
    {.command = Command::DataFile,
     .name = "dataFile",
     .text = QT_TRANSLATE_NOOP("Command", "&Data File..."),
     .menu = CommandMenu::File,
     .group = 1,
     .run = [](Target t) { View(t).ChooseDataFile(); }},
    {.command = Command::Exit,
     .name = "exit",
     .text = QT_TRANSLATE_NOOP("Command", "&Quit"),
     .shortcut = StandardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
     .menu = CommandMenu::File,
     .group = 2,
     .run = [](Target t) { t.window->close(); }},

    // The Edit menu
    {.command = Command::Undo,
     .name = "undo",
     .text = QT_TRANSLATE_NOOP("Command", "&Undo"),
     .shortcut = StandardKeys(QKeySequence::Undo),
     .menu = CommandMenu::Edit,
     .group = -1,
     .needsLog = true,
     .changesLog = true,
     .available = [](Target t) { return View(t).UndoStack()->canUndo(); },
     .liveText = [](Target t) { return StepText("&Undo", View(t).UndoStack()->undoText()); },
     .run = [](Target t) { View(t).Undo(); }},
    {.command = Command::Redo,
     .name = "redo",
     .text = QT_TRANSLATE_NOOP("Command", "&Redo"),
     .shortcut = StandardKeys(QKeySequence::Redo),
     .menu = CommandMenu::Edit,
     .group = -1,
     .needsLog = true,
     .changesLog = true,
     .available = [](Target t) { return View(t).UndoStack()->canRedo(); },
     .liveText = [](Target t) { return StepText("&Redo", View(t).UndoStack()->redoText()); },
     .run = [](Target t) { View(t).Redo(); }},
    {.command = Command::NewEntry,
     .name = "newEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&New Entry"),
     .shortcut = StandardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N),
     .icon = FileIcon("new-entry"),
     .menu = CommandMenu::Edit,
     .bar = CommandBar::Main,
     .needsLog = true,
     .changesLog = true,
     .run = [](Target t) { View(t).NewEntryWithPresetDate(); }},
    {.command = Command::CategoryList,
     .name = "categoryList",
     .text = QT_TRANSLATE_NOOP("Command", "&Category List..."),
     .menu = CommandMenu::Edit,
     .group = 1,
     .needsLog = true,
     .changesLog = true,
     .run =
         [](Target t) {
             // The second text is marked in the "EntryUndo" context rather than "Command", so it
             // is translated there and not with the menu texts.
             View(t).EditList(EditCategories, QT_TRANSLATE_NOOP("EntryUndo", "Category List"));
         }},
    {.command = Command::ActivityList,
     .name = "activityList",
     .text = QT_TRANSLATE_NOOP("Command", "&Activity List..."),
     .menu = CommandMenu::Edit,
     .group = 1,
     .needsLog = true,
     .changesLog = true,
     .run =
         [](Target t) {
             // Follows the same pattern as the category row, except that EditActivities gives the
             // editor only the log's AppInfo().
             View(t).EditList(EditActivities, QT_TRANSLATE_NOOP("EntryUndo", "Activity List"));
         }},
    {.command = Command::EquipmentList,
     .name = "equipmentList",
     .text = QT_TRANSLATE_NOOP("Command", "E&quipment List..."),
     .menu = CommandMenu::Edit,
     .group = 1,
     .needsLog = true,
     .changesLog = true,
     .run =
         [](Target t) {
             // The equipment editor also works on AppInfo(). Like every list row, it needs an open
             // log and is disabled while that log is read-only.
             View(t).EditList(EditEquipment, QT_TRANSLATE_NOOP("EntryUndo", "Equipment List"));
         }},
    {.command = Command::EventList,
     .name = "eventList",
     .text = QT_TRANSLATE_NOOP("Command", "E&vent List..."),
     .menu = CommandMenu::Edit,
     .group = 1,
     .needsLog = true,
     .changesLog = true,
     .run =
         [](Target t) {
             // This is the last of the four list editors. They share group 1, so the Edit menu
             // shows them together behind one separator after New Entry.
             View(t).EditList(EditEvents, QT_TRANSLATE_NOOP("EntryUndo", "Event List"));
         }},

    // The View menu: the screens, Ctrl+1 onwards in view mode order, then the filters
    {.command = Command::LogScreen,
     .name = "logScreen",
     .text = QT_TRANSLATE_NOOP("Command", "&Log Screen"),
     .shortcut = ScreenKeys(static_cast<int>(ViewMode::LogScreen)),
     .icon = FileIcon("log-screen"),
     .menu = CommandMenu::View,
     .bar = CommandBar::Main,
     .checked = ShowsScreen<ViewMode::LogScreen>,
     .run = ShowScreen<ViewMode::LogScreen>},
    {.command = Command::SummaryScreen,
     .name = "summaryScreen",
     .text = QT_TRANSLATE_NOOP("Command", "&Summary Screen"),
     .shortcut = ScreenKeys(static_cast<int>(ViewMode::SummaryScreen)),
     .icon = FileIcon("summary-screen"),
     .menu = CommandMenu::View,
     .bar = CommandBar::Main,
     .checked = ShowsScreen<ViewMode::SummaryScreen>,
     .run = ShowScreen<ViewMode::SummaryScreen>},
    {.command = Command::RecordsScreen,
     .name = "recordsScreen",
     .text = QT_TRANSLATE_NOOP("Command", "&Records"),
     .shortcut = ScreenKeys(static_cast<int>(ViewMode::Records)),
     .icon = FileIcon("records"),
     .menu = CommandMenu::View,
     .bar = CommandBar::Main,
     .checked = ShowsScreen<ViewMode::Records>,
     .run = ShowScreen<ViewMode::Records>},
    {.command = Command::CalendarScreen,
     .name = "calendarScreen",
     .text = QT_TRANSLATE_NOOP("Command", "Calen&dar"),
     .shortcut = ScreenKeys(static_cast<int>(ViewMode::Calendar)),
     .icon = FileIcon("calendar"),
     .menu = CommandMenu::View,
     .bar = CommandBar::Main,
     .checked = ShowsScreen<ViewMode::Calendar>,
     .run = ShowScreen<ViewMode::Calendar>},
    {.command = Command::TrendsScreen,
     .name = "trendsScreen",
     .text = QT_TRANSLATE_NOOP("Command", "Tre&nds"),
     .shortcut = ScreenKeys(static_cast<int>(ViewMode::Trends)),
     .icon = FileIcon("trends"),
     .menu = CommandMenu::View,
     .bar = CommandBar::Main,
     .checked = ShowsScreen<ViewMode::Trends>,
     .run = ShowScreen<ViewMode::Trends>},
    {.command = Command::ShowAllEntries,
     .name = "showAllEntries",
     .text = QT_TRANSLATE_NOOP("Command", "Show &All Entries"),
     .menu = CommandMenu::View,
     .group = 1,
     .checked = [](Target t) { return View(t).GetFilters().ShowsAll(); },
     .run = [](Target t) { View(t).ShowAllEntries(); }},
    {.command = Command::CategoryFilter,
     .name = "categoryFilter",
     .text = QT_TRANSLATE_NOOP("Command", "&Category..."),
     .menu = CommandMenu::View,
     .group = 2,
     .needsLog = true,
     .liveText = FilterText<FilterKind::Category>,
     .run = [](Target t) { View(t).ChooseFilter(FilterKind::Category); }},
    // The activity is what a user looks for most: the desktop's Find key opens it.
    {.command = Command::ActivityFilter,
     .name = "activityFilter",
     .text = QT_TRANSLATE_NOOP("Command", "Ac&tivity..."),
     .shortcut = StandardKeys(QKeySequence::Find, Qt::CTRL | Qt::Key_F),
     .menu = CommandMenu::View,
     .group = 2,
     .needsLog = true,
     .liveText = FilterText<FilterKind::Activity>,
     .run = [](Target t) { View(t).ChooseFilter(FilterKind::Activity); }},
    {.command = Command::EquipmentFilter,
     .name = "equipmentFilter",
     .text = QT_TRANSLATE_NOOP("Command", "E&quipment..."),
     .menu = CommandMenu::View,
     .group = 2,
     .needsLog = true,
     .liveText = FilterText<FilterKind::Equipment>,
     .run = [](Target t) { View(t).ChooseFilter(FilterKind::Equipment); }},
    {.command = Command::EventFilter,
     .name = "eventFilter",
     .text = QT_TRANSLATE_NOOP("Command", "E&vent..."),
     .menu = CommandMenu::View,
     .group = 2,
     .needsLog = true,
     .liveText = FilterText<FilterKind::Event>,
     .run = [](Target t) { View(t).ChooseFilter(FilterKind::Event); }},

    // The Settings menu
    {.command = Command::Preferences,
     .name = "preferences",
     .text = QT_TRANSLATE_NOOP("Command", "&Preferences..."),
     .shortcut = StandardKeys(QKeySequence::Preferences, Qt::CTRL | Qt::Key_Comma),
     .menu = CommandMenu::Settings,
     .needsLog = true,
     .changesLog = true,
     .run = [](Target t) { View(t).RunPreferences(); }},

    // The Help menu
    {.command = Command::Manual,
     .name = "manual",
     .text = QT_TRANSLATE_NOOP("Command", "Fellstride &Manual"),
     .shortcut = StandardKeys(QKeySequence::HelpContents, Qt::Key_F1),
     .icon = StyleIcon(QStyle::SP_DialogHelpButton),
     .menu = CommandMenu::Help,
     .run = [](Target t) { t.window->ShowManual(); }},
    {.command = Command::About,
     .name = "about",
     .text = QT_TRANSLATE_NOOP("Command", "&About Fellstride"),
     .icon = FileIcon("about"),
     .menu = CommandMenu::Help,
     .group = 1,
     .bar = CommandBar::Main,
     .run = [](Target t) { t.window->ShowAbout(); }},
    {.command = Command::AboutQt,
     .name = "aboutQt",
     .text = QT_TRANSLATE_NOOP("Command", "About &Qt"),
     .menu = CommandMenu::Help,
     .group = 1,
     .run = [](Target) { QApplication::aboutQt(); }},

    // Only a shortcut
    {.command = Command::Save,
     .name = "save",
     .text = QT_TRANSLATE_NOOP("Command", "&Save"),
     .shortcut = StandardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S),
     .needsLog = true,
     .changesLog = true,
     .run = [](Target t) { View(t).SaveByCommand(); }},
    {.command = Command::ContextMenu,
     .name = "contextMenu",
     .text = QT_TRANSLATE_NOOP("Command", "&Context Menu"),
     .shortcut = Keys(Qt::SHIFT | Qt::Key_F10),
     .run = [](Target t) { t.window->OpenContextMenu(); }},

    // The Log Screen's context menu
    {.command = Command::EditEntry,
     .name = "editEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Edit"),
     .menu = CommandMenu::LogList,
     .changesLog = true,
     .available = HasSelectedEntry,
     .run = [](Target t) { View(t).EditSelectedEntry(); }},
    {.command = Command::DeleteEntry,
     .name = "deleteEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Delete"),
     .menu = CommandMenu::LogList,
     .changesLog = true,
     .available = HasSelectedEntry,
     .run = [](Target t) { View(t).List()->ConfirmDelete(); }},
    {.command = Command::DuplicateEntry,
     .name = "duplicateEntry",
     .text = QT_TRANSLATE_NOOP("Command", "D&uplicate"),
     .menu = CommandMenu::LogList,
     .changesLog = true,
     .available = HasSelectedEntry,
     .run = [](Target t) { View(t).DuplicateSelectedEntry(); }},

    // The entry detail screen's menu and bar
    {.command = Command::ModifyShownEntry,
     .name = "modifyShownEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Modify Entry"),
     .menu = CommandMenu::EntryDetail,
     .bar = CommandBar::EntryDetail,
     .changesLog = true,
     .run = [](Target t) { t.detail->Finish(Command::ModifyShownEntry); }},
    {.command = Command::DeleteShownEntry,
     .name = "deleteShownEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Delete Entry"),
     .menu = CommandMenu::EntryDetail,
     .bar = CommandBar::EntryDetail,
     .changesLog = true,
     .run = [](Target t) { t.detail->OnDeleteEntry(); }},
    {.command = Command::DuplicateShownEntry,
     .name = "duplicateShownEntry",
     .text = QT_TRANSLATE_NOOP("Command", "Create D&uplicate"),
     .menu = CommandMenu::EntryDetail,
     .bar = CommandBar::EntryDetail,
     .changesLog = true,
     .run = [](Target t) { t.detail->Finish(Command::DuplicateShownEntry); }},
    {.command = Command::NextEntry,
     .name = "nextEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Next"),
     .icon = StyleIcon(QStyle::SP_ArrowDown),
     .bar = CommandBar::EntryDetail,
     .available = [](Target t) { return t.detail->HasNextRow(); },
     .run = [](Target t) { t.detail->OnNextRow(); }},
    {.command = Command::PreviousEntry,
     .name = "previousEntry",
     .text = QT_TRANSLATE_NOOP("Command", "&Previous"),
     .icon = StyleIcon(QStyle::SP_ArrowUp),
     .bar = CommandBar::EntryDetail,
     .available = [](Target t) { return t.detail->HasPreviousRow(); },
     .run = [](Target t) { t.detail->OnPreviousRow(); }},

    // The Summary Screen's menu on an equipment item
    {.command = Command::SetRetirementDistance,
     .name = "setRetirementDistance",
     .text = QT_TRANSLATE_NOOP("Command", "Set &Retirement Distance..."),
     .menu = CommandMenu::Equipment,
     .run = [](Target t) { t.summary->SetRetirementDistance(t.summary->ContextRow()); }},
};

// Every CommandMenu value except None has exactly one row here, so MenuRowOf finds each of them.
// The first five menus sit on the menu bar in this order. The entry detail menu reuses the "&Edit"
// source text, so it shares one translation with the Edit menu in the "Command" context.
constexpr MenuRow kMenus[] = {
    {CommandMenu::File, "fileMenu", QT_TRANSLATE_NOOP("Command", "&File"), true},
    {CommandMenu::Edit, "editMenu", QT_TRANSLATE_NOOP("Command", "&Edit"), true},
    {CommandMenu::View, "viewMenu", QT_TRANSLATE_NOOP("Command", "&View"), true},
    {CommandMenu::Settings, "settingsMenu", QT_TRANSLATE_NOOP("Command", "&Settings"), true},
    {CommandMenu::Help, "helpMenu", QT_TRANSLATE_NOOP("Command", "&Help"), true},
    {CommandMenu::LogList, "logListMenu", "", false},
    {CommandMenu::EntryDetail, "entryDetailMenu", QT_TRANSLATE_NOOP("Command", "&Edit"), false},
    {CommandMenu::Equipment, "equipmentMenu", "", false},
};

// Commands and their names tell actions apart, so each is used once.
constexpr bool EachCommandAndNameOnce() {
    // Compares every pair once at compile time, and compares names by content through string_view.
    // Two rows with equal text held in different pointers still count as a repeat.
    for (auto a = std::begin(kCommands); a != std::end(kCommands); ++a) {
        for (auto b = std::next(a); b != std::end(kCommands); ++b) {
            if (a->command == b->command || std::string_view(a->name) == b->name) {
                return false;
            }
        }
    }
    return true;
}
// A repeated command or action name stops the build here. Without this check, RowOf would return
// only the first of the two rows.
static_assert(EachCommandAndNameOnce());

} // namespace

// The desktop's binding comes first, and the row's own keys apply only when the desktop has none.
// For example, Save uses the platform's Save keys, and falls back to Ctrl+S when that binding is
// empty.
QKeySequence CommandShortcut::Sequence() const {
    if (standard != QKeySequence::UnknownKey) {
        const QKeySequence desktop(standard);
        if (!desktop.isEmpty()) {
            return desktop;
        }
    }
    // A row given no keys has Key_unknown here, for example Undo, Redo and every row without a
    // shortcut. It gets an empty sequence, which AddShortcuts skips.
    return keys.key() != Qt::Key_unknown ? QKeySequence(keys) : QKeySequence();
}

// Returns the whole array as a read-only span, in table order.
std::span<const CommandRow> CommandRows() {
    return kCommands;
}

const CommandRow& RowOf(Command command) {
    // Does a linear search over the table. Every Command value has a row, and any new Command
    // needs a row before RowOf can serve it.
    const auto* found =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [command](const CommandRow& row) { return row.command == command; });
    // This check runs only in builds where Q_ASSERT is compiled in.
    Q_ASSERT(found != std::end(kCommands));
    return *found;
}

std::span<const MenuRow> MenuRows() {
    return kMenus;
}

const MenuRow& MenuRowOf(CommandMenu menu) {
    // Does the same linear search as RowOf, this time over the menu table.
    const auto* found = std::find_if(std::begin(kMenus), std::end(kMenus),
                                     [menu](const MenuRow& row) { return row.menu == menu; });
    if (found == std::end(kMenus)) {
        // Unlike RowOf, a menu without a row ends the program in every build.
        qFatal("Menu %d has no row in the menu table", static_cast<int>(menu));
    }
    return *found;
}

CommandState StateOf(const CommandTarget& target) {
    // With no window there is no MainView to ask, so the state comes from the target itself.
    // hasLog is always true, and readOnly follows the detail screen, or is false for the Summary
    // Screen.
    if (target.window == nullptr) {
        // The detail screen opens only on a log's entry; the Summary Screen's
        // commands change settings, not the log.
        return {true, target.detail != nullptr && target.detail->ReadOnly()};
    }
    // Window targets read both flags from the main view on each call, so enabling follows the log
    // as it is at that moment.
    return {View(target).HasLog(), View(target).IsReadOnly()};
}

void TellChangeRefused(const CommandTarget& target) {
    // Only a window target can show the refusal. For the detail and Summary Screen targets,
    // nothing is shown.
    if (target.window != nullptr) {
        View(target).RefuseChange();
    }
}

} // namespace fellstride
