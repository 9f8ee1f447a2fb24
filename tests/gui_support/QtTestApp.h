#pragma once

// One QApplication for each widget test program, created after XDG_CONFIG_HOME
// and XDG_DATA_HOME point into a temporary folder so nothing reads the real
// home, and destroyed before the exit handlers run.

#include <QString>

namespace fellstride::test {

// Creates the application on first use; the global test environment also
// creates it before the first test.
void EnsureQtApplication();

// The temporary home: settings live in TestHome()/config, data in TestHome()/data.
QString TestHome();

} // namespace fellstride::test
