#include "QtTestApp.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace fellstride::test {

void EnsureQtApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    static QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.path() + "/data"), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "gui_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

} // namespace fellstride::test
