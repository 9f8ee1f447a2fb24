#pragma once

// The Preferences sheet and the data file dialog.

class QWidget;

namespace fellstride {

class SettingsStore;
struct AppInfoBlock;

// Runs the four-page sheet; true when it closed with OK and the shown pages
// stored their values. The caller then saves, reloads the display preferences,
// rebuilds the columns and refills.
bool RunPreferences(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings);

// Runs the "Data File" dialog; true when it closed with OK. A file chosen in it
// is written to "DataFile" at once, whatever the dialog's result.
bool RunDataFileDialog(QWidget* owner, SettingsStore& settings);

} // namespace fellstride
