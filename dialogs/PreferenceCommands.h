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

// Runs the "Data File" dialog; true when it closed with OK, and a file chosen
// in it is then in "DataFile" for the caller to open.
bool RunDataFileDialog(QWidget* owner, SettingsStore& settings);

} // namespace fellstride
