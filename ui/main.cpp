#include "platform/core/MemoryTuning.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Version.h"
#include "platform/settings/QtText.h"
#include "ui/Application.h"
#include "ui/Translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    fellstride::KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(fellstride::ToQString(fellstride::kProgramName));
    QApplication::setApplicationVersion(fellstride::ToQString(fellstride::kVersionText));
    QApplication::setDesktopFileName(QStringLiteral("fellstride"));
    fellstride::InstallTranslations(app);
    fellstride::Application logApp;
    if (!logApp.InitInstance()) {
        return 1;
    }
    return QApplication::exec();
}
