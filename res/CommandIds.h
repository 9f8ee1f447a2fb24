#pragma once

// Command and resource ids of the menus, toolbar, accelerators and windows.
// Texts and tests refer to commands by these numbers.

namespace fellstride::res {

// Edit menu
inline constexpr int kCmdPreferences = 32805;
inline constexpr int kCmdDataFile = 32878;
inline constexpr int kCmdCategoryList = 32808;
inline constexpr int kCmdActivityList = 32806;
inline constexpr int kCmdEquipmentList = 32807;
inline constexpr int kCmdEventList = 32809;
inline constexpr int kCmdImport = 32895;
inline constexpr int kCmdExportCsv = 32896;
inline constexpr int kCmdExit = 57665;

// Display menu and toolbar
inline constexpr int kCmdLogScreen = 32810;
inline constexpr int kCmdSummaryScreen = 32811;
inline constexpr int kCmdShowAllEntries = 32783;
inline constexpr int kCmdCategoryFilter = 32828;
inline constexpr int kCmdActivityFilter = 32798;
inline constexpr int kCmdEquipmentFilter = 32827;
inline constexpr int kCmdEventFilter = 32829;
inline constexpr int kCmdAbout = 57664;

// Accelerators
inline constexpr int kCmdNewEntry = 57600;
inline constexpr int kCmdSave = 57603;

// Log Screen context menu
inline constexpr int kCmdListEdit = 32880;
inline constexpr int kCmdListDelete = 32881;
inline constexpr int kCmdListDuplicate = 32883;

// Entry detail screen: its commands, and the menu bar's "-" drop-down of the
// first three
inline constexpr int kCmdModifyEntry = 32877;
inline constexpr int kCmdDeleteEntry = 32863;
inline constexpr int kCmdCreateDuplicate = 32862;
inline constexpr int kCmdNextRow = 32870;
inline constexpr int kCmdPreviousRow = 32868;
inline constexpr int kIdEntryDetailMenu = 32834;

// Resources and windows
inline constexpr int kIddAboutBox = 100;
inline constexpr int kIdCommandBar = 0xE800;
inline constexpr int kIdMainViewPane = 0xE900;
inline constexpr int kIdLogList = 777;

// Strings of the menu bar buttons
inline constexpr int kIdsEditMenu = 102;
inline constexpr int kIdsDisplayMenu = 32782;

} // namespace fellstride::res
