/*
 * Looks for index.html under the build's manual path relative to programFolder; returns its
 * canonical path if it is a file, else empty.
 */
#include "ui/Manual.h"

#include <QDir>
#include <QFileInfo>

namespace fellstride {

QString ManualPage(const QString& programFolder) {
    const QFileInfo page(
        QDir(programFolder).filePath(QStringLiteral(FELLSTRIDE_MANUAL_FROM_PROGRAM "/index.html")));
    return page.isFile() ? page.canonicalFilePath() : QString();
}

} // namespace fellstride
