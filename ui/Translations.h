#pragma once

// The program's language: the translations of the system locale's language
// (the program's own and Qt's dialogs and buttons), when there are any.

class QCoreApplication;
class QString;

namespace fellstride {

// Installs them in app for the rest of its life.
void InstallTranslations(QCoreApplication& app);

// Where the program's .qm files are: beside the program in the build tree,
// else in the installation's data folder.
QString TranslationsFolder();

} // namespace fellstride
