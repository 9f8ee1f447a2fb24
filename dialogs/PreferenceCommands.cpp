/*
 * Runs each dialog modally as a local object and reports whether the user closed it with OK. The
 * dialog is destroyed on return.
 */
#include "dialogs/PreferenceCommands.h"

#include "dialogs/DataFileDialog.h"
#include "dialogs/PreferencesDialog.h"

namespace fellstride {

bool RunPreferences(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings) {
    PreferencesDialog sheet(owner, appInfo, settings);
    return sheet.exec() == QDialog::Accepted;
}

bool RunDataFileDialog(QWidget* owner, SettingsStore& settings) {
    DataFileDialog dialog(settings, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace fellstride
