#include "platform/settings/DataFolder.h"

#include "platform/core/ProgramFolders.h"

namespace fellstride {

// The folder rules live in ProgramFolders, which the command line uses
// without Qt; the window takes the same answers as QString.

QString ProgramDataFolder() {
    return QString::fromStdString(ProgramDataFolderPath());
}

QString DataFilePath(const QString& dataFile) {
    return QString::fromStdString(ResolveDataFilePath(dataFile.toStdString()));
}

} // namespace fellstride
