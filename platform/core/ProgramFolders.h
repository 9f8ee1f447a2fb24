#pragma once

// Where the program keeps its settings and its data, found from the
// environment without Qt: the folders QStandardPaths and QSettings give. The
// command line uses them as they are, the window through
// platform/settings/DataFolder.
//   data:     $XDG_DATA_HOME/FellstridePPC, by default ~/.local/share/FellstridePPC
//   runtime:  $XDG_RUNTIME_DIR, when it is the user's own folder
//   settings: $XDG_CONFIG_HOME/FellstridePPC/FellstridePPC.ini, by default under ~/.config
// An empty or unset HOME counts as "/", as Qt counts it.

#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

std::string ProgramDataFolderPath();

// The user's private runtime folder, $XDG_RUNTIME_DIR, where the locks by
// inode live; empty when it is unset or is no folder of this user's.
std::string RuntimeFolderPath();

// Makes the data folder, and the folders above it, when dataPath lives in it:
// the program's own folder is made on first use, any other must exist.
void MakeDataFolderFor(const std::string& dataPath);

// dataFile as it stands when absolute, else inside ProgramDataFolderPath(),
// cleaned (CleanPath).
std::string ResolveDataFilePath(std::string_view dataFile);

// The settings files in the order a value is looked up: the program's own
// file, then the files the window's settings fall back to (the organisation's
// file beside it, then the system's copies of both in /etc/xdg).
std::vector<std::string> ProgramSettingsFilePaths();

} // namespace fellstride
