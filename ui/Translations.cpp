#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fellstride {

namespace {

void InstallTranslator(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    // An English system, or a language without a translation, keeps the
    // source texts.
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

QString TranslationsFolder() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("translations"));
    if (QDir(beside).exists()) {
        return beside;
    }
    return QDir::cleanPath(
        programFolder.filePath(QStringLiteral("../" FELLSTRIDE_TRANSLATIONS_DIR)));
}

void InstallTranslations(QCoreApplication& app) {
    InstallTranslator(app, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslator(app, QStringLiteral("fellstride"), TranslationsFolder());
}

} // namespace fellstride
