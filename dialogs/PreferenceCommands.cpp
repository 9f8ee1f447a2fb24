#include "dialogs/PreferenceCommands.h"

#include "dialogs/NotBuiltYet.h"

namespace fellstride {

bool RunPreferences(QWidget* owner, AppInfoBlock&, SettingsStore&) {
    ShowNotBuiltYet(owner, "The Preferences sheet");
    return false;
}

bool RunDataFileDialog(QWidget* owner, SettingsStore&) {
    ShowNotBuiltYet(owner, "The data file dialog");
    return false;
}

} // namespace fellstride
