#pragma once

// One QApplication for the whole test program, created after XDG_CONFIG_HOME and
// XDG_DATA_HOME point into a temporary folder so nothing reads the real home.

namespace fellstride::test {

void EnsureQtApplication();

} // namespace fellstride::test
