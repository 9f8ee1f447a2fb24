#pragma once

// The program's language: the translations of the system locale's language
// (the program's own and Qt's dialogs and buttons), when there are any.

class QCoreApplication;
class QLocale;
class QString;

namespace fellstride {

// Installs them in app for the rest of its life.
void InstallTranslations(QCoreApplication& app);

// The same for locale's language, with the program's .qm files from folder;
// false when the program has no translation for it.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder);

// Where the program's .qm files are: beside the program in the build tree,
// else in the installation's data folder.
QString TranslationsFolder();

} // namespace fellstride
