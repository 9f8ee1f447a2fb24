#include "platform/settings/DataFolder.h"

#include "platform/core/ProgramIdentity.h"
#include "platform/settings/QtText.h"

#include <QDir>
#include <QStandardPaths>

namespace fellstride {

QString ProgramDataFolder() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        return {};
    }
    return dataHome + QLatin1Char('/') + ToQString(kProgramName);
}

QString DataFilePath(const QString& dataFile) {
    if (QDir::isAbsolutePath(dataFile)) {
        return dataFile;
    }
    return QDir::cleanPath(ProgramDataFolder() + QLatin1Char('/') + dataFile);
}

} // namespace fellstride
