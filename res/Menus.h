#pragma once

// Menu 128 (the menu bar's "Edit" and "Display" popups), popup menu 144 of the
// Log Screen, toolbar 128 and accelerator table 128, as data.

#include <span>
#include <string_view>

namespace fellstride::res {

inline constexpr int kSeparator = 0;

struct MenuItem {
    int command; // kSeparator for a separator line
    std::u16string_view text;
};

struct MenuPopup {
    int titleStringId;
    std::u16string_view title;
    std::span<const MenuItem> items;
};

struct ToolbarButton {
    int command;
    std::u16string_view tip;
    bool checkable;
};

struct Accelerator {
    char key; // upper-case letter, pressed with Ctrl
    int command;
};

std::span<const MenuPopup> MainMenu();
std::span<const MenuItem> LogListPopupMenu();
std::span<const ToolbarButton> MainToolbar();
std::span<const Accelerator> MainAccelerators();

} // namespace fellstride::res
