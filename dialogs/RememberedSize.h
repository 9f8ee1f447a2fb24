#pragma once

// Dialogs whose content can grow come back at the size the user left them at.
// The sizes live in the settings' "Window" group (setting::DialogSize), apart
// from the sections the log's settings use.

#include <string_view>

class QWidget;

namespace fellstride {

class SettingsStore;

// Gives dialog its remembered size now (never below what its layout needs) and
// stores its size each time it closes. name is the dialog's in the key:
// "Preferences" keeps "PreferencesSize". The settings outlive the dialog.
void RememberSize(QWidget* dialog, SettingsStore& settings, std::u16string_view name);

} // namespace fellstride
