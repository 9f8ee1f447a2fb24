#pragma once

// The commands of the menus, toolbars, shortcuts and context menus. Each has one
// row in the command table (ui/CommandTable.cpp) with its text, placement and
// handler; the order here means nothing.

namespace fellstride {

enum class Command {
    // The main window
    Undo,
    Redo,
    NewEntry,
    Save,
    Preferences,
    DataFile,
    Import,
    ExportCsv,
    CategoryList,
    ActivityList,
    EquipmentList,
    EventList,
    Exit,
    LogScreen,
    SummaryScreen,
    RecordsScreen,
    CalendarScreen,
    TrendsScreen,
    ShowAllEntries,
    CategoryFilter,
    ActivityFilter,
    EquipmentFilter,
    EventFilter,
    Manual,
    About,
    AboutQt,
    // The focused list's context menu, from the keyboard
    ContextMenu,
    // The Log Screen's context menu, on the selected entry
    EditEntry,
    DeleteEntry,
    DuplicateEntry,
    // The entry detail screen, on the entry it shows
    ModifyShownEntry,
    DeleteShownEntry,
    DuplicateShownEntry,
    NextEntry,
    PreviousEntry,
    // The Summary Screen's "Equipment" time frame, on the item under the pointer
    SetRetirementDistance,
};

} // namespace fellstride
