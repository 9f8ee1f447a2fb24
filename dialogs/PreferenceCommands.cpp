#include "dialogs/PreferenceCommands.h"

#include "dialogs/CDataFileDlg.h"
#include "dialogs/CPreferencesSheet.h"

namespace fellstride {

bool RunPreferences(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings) {
    CPreferencesSheet sheet(owner, appInfo, settings);
    return sheet.exec() == QDialog::Accepted;
}

bool RunDataFileDialog(QWidget* owner, SettingsStore& settings) {
    CDataFileDlg dialog(settings, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace fellstride
