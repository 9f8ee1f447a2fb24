/*
 * Installs Qt's own translations and then the program's for a locale, each as a QTranslator
 * parented to the application so it lasts as long as the app. The program's folder is looked for
 * beside the executable first, else one level up under the configured translations path.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fellstride {

namespace {

bool InstallTranslator(QCoreApplication& app, const QLocale& locale, const QString& name,
                       const QString& folder) {
    // Parented to app so a loaded translator stays alive after this returns; one that fails to
    // load is deleted at once.
    auto* translator = new QTranslator(&app);
    // An English system, or a language without a translation, keeps the
    // source texts.
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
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

bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder) {
    // The result for Qt's translations is ignored: only whether the program's own file loaded
    // decides the return value.
    InstallTranslator(app, locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return InstallTranslator(app, locale, QStringLiteral("fellstride"), folder);
}

void InstallTranslations(QCoreApplication& app) {
    InstallTranslations(app, QLocale::system(), TranslationsFolder());
}

} // namespace fellstride
