#include "platform/core/MemoryTuning.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/core/Version.h"
#include "platform/settings/QtText.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"
#include "ui/StartRequest.h"
#include "ui/Translations.h"

#include <QApplication>

namespace {

// The settings and folders go by the program's own name; what it prints, by
// the name users see.
void NameProgram(const char16_t* name) {
    QCoreApplication::setApplicationName(fellstride::ToQString(name));
    QCoreApplication::setApplicationVersion(fellstride::ToQString(fellstride::kVersionText));
}

} // namespace

int main(int argc, char* argv[]) {
    fellstride::KeepFreedMemoryForReuse();
    // Help and version are printed without a display.
    if (fellstride::AsksOnlyToPrint(argc, argv)) {
        const QCoreApplication printer(argc, argv);
        NameProgram(fellstride::kDisplayName);
        fellstride::ParseCommandLine(printer);
    }
    QApplication app(argc, argv);
    NameProgram(fellstride::kProgramName);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fellstride.fellstride"));
    fellstride::InstallTranslations(app);
    const fellstride::StartRequest request = fellstride::ParseCommandLine(app);
    // A window already running takes the files and comes to the front.
    fellstride::SingleInstance instance;
    if (instance.HandOver(request)) {
        return 0;
    }
    fellstride::Application logApp;
    if (!logApp.InitInstance(request)) {
        return 1;
    }
    if (instance.Listen()) {
        QObject::connect(&instance, &fellstride::SingleInstance::requestReceived,
                         logApp.MainFrame(), &fellstride::MainWindow::TakeRequest);
    }
    return QApplication::exec();
}
