#pragma once

// Where the program keeps its data: $XDG_DATA_HOME/FellstridePPC, by default
// ~/.local/share/FellstridePPC. A data file named without a folder lives there.

#include <QString>

namespace fellstride {

QString ProgramDataFolder();

// dataFile as it stands when absolute, else inside ProgramDataFolder(), cleaned.
QString DataFilePath(const QString& dataFile);

} // namespace fellstride
