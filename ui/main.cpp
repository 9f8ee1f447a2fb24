#include "platform/core/MemoryTuning.h"
#include "ui/CLogApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    fellstride::KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("FellstridePPC"));
    QApplication::setDesktopFileName(QStringLiteral("fellstride"));
    fellstride::CLogApp logApp;
    if (!logApp.InitInstance()) {
        return 1;
    }
    return QApplication::exec();
}
