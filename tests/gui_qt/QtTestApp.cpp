#include "QtTestApp.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fellstride::test {

namespace {

int g_argc = 1;
char g_name[] = "gui_qt_tests";
char* g_argv[] = {g_name, nullptr};
QApplication* g_pApp = nullptr;

// The application goes before the exit handlers run: destroyed among them it
// would outlive the toolkit's own statics and crash at exit.
class AppEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete g_pApp;
        g_pApp = nullptr;
    }
};

[[maybe_unused]] const ::testing::Environment* const g_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

void EnsureQtApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    static QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.path() + "/data"), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_pApp = new QApplication(g_argc, g_argv);
}

} // namespace fellstride::test
