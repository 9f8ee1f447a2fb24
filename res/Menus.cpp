/*
 * Holds the menu bar, the Log Screen list's popup menu, the toolbar and the accelerator table as
 * constexpr arrays. Each is exposed as a read-only span. The arrays have static storage, so the
 * spans the four getters return stay valid for the whole run, and every call sees the same data.
 * kMainMenu's popups point into kEditItems and kDisplayItems, so those two arrays must be declared
 * before it.
 */
#include "res/Menus.h"

#include "res/CommandIds.h"

#include <array>

namespace fellstride::res {

namespace {

// Each kSeparator entry has empty text and marks a divider between groups of commands.
constexpr std::array kEditItems{
    MenuItem{kCmdNewEntry, u"New Entry"},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdPreferences, u"Preferences..."},
    MenuItem{kCmdDataFile, u"Data file..."},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdImport, u"Import..."},
    MenuItem{kCmdExportCsv, u"Export CSV..."},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdCategoryList, u"Category List..."},
    MenuItem{kCmdActivityList, u"Activity List..."},
    MenuItem{kCmdEquipmentList, u"Equipment List..."},
    MenuItem{kCmdEventList, u"Event List..."},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdExit, u"Exit"},
};

// Menu texts are plain literals here, not passed through FS_TR_U16 as the dialog texts are.
constexpr std::array kDisplayItems{
    MenuItem{kCmdLogScreen, u"Log Screen"},
    MenuItem{kCmdSummaryScreen, u"Summary Screen"},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdShowAllEntries, u"Show All Entries"},
    MenuItem{kSeparator, u""},
    MenuItem{kCmdCategoryFilter, u"Category"},
    MenuItem{kCmdActivityFilter, u"Activity..."},
    MenuItem{kCmdEquipmentFilter, u"Equipment"},
    MenuItem{kCmdEventFilter, u"Event"},
};

constexpr std::array kMainMenu{
    MenuPopup{kIdsEditMenu, u"Edit", kEditItems},
    MenuPopup{kIdsDisplayMenu, u"Display", kDisplayItems},
};

constexpr std::array kLogListItems{
    MenuItem{kCmdListEdit, u"Edit"},
    MenuItem{kCmdListDelete, u"Delete"},
    MenuItem{kCmdListDuplicate, u"Duplicate"},
};

// The third field marks checkable buttons. Only Log Screen and Summary Screen are checkable.
constexpr std::array kToolbar{
    ToolbarButton{kCmdNewEntry, u"New Entry", false},
    ToolbarButton{kCmdLogScreen, u"Log Screen", true},
    ToolbarButton{kCmdSummaryScreen, u"Summary Screen", true},
    ToolbarButton{kCmdAbout, u"About", false},
};

// Each key is an upper-case letter pressed with Ctrl. kCmdSave has a shortcut but no menu item in
// these tables.
constexpr std::array kAccelerators{
    Accelerator{'N', kCmdNewEntry},
    Accelerator{'S', kCmdSave},
    Accelerator{'Q', kCmdExit},
};

} // namespace

std::span<const MenuPopup> MainMenu() {
    return kMainMenu;
}
std::span<const MenuItem> LogListPopupMenu() {
    return kLogListItems;
}
std::span<const ToolbarButton> MainToolbar() {
    return kToolbar;
}
std::span<const Accelerator> MainAccelerators() {
    return kAccelerators;
}

} // namespace fellstride::res
