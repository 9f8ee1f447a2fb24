#pragma once

// Where the user manual lies: installed beside the program's data, and in a
// build tree at the same place relative to the program.

#include <QString>

namespace fellstride {

// The manual's first page for a program in programFolder; empty when it is missing.
QString ManualPage(const QString& programFolder);

} // namespace fellstride
