#pragma once

// FELLSTRIDE_TEST_LANGUAGE=de in the environment shows every text in that
// language, as a user whose system speaks it sees the program.

#include "ui/Translations.h"

#include <QApplication>
#include <QLocale>
#include <QString>

#include <cstdlib>

namespace fellstride::test {

inline void UseLanguageFromEnvironment() {
    const char* language = std::getenv("FELLSTRIDE_TEST_LANGUAGE");
    if (language == nullptr) {
        return;
    }
    // Without it every case would pass in English: stop the run.
    if (!InstallTranslations(*qApp, QLocale(QString::fromLatin1(language)),
                             QStringLiteral(FELLSTRIDE_TEST_TRANSLATIONS_DIR))) {
        qFatal("no translation for %s in %s", language, FELLSTRIDE_TEST_TRANSLATIONS_DIR);
    }
}

} // namespace fellstride::test
