#pragma once

// "fellstride-cli import" runs fellstride-import, the program that holds the
// Qt-based import, in its own place with the same arguments. The helper is
// looked for only at paths derived from this program's own location: beside
// it (the build tree), then in the installed libexec folder
// (bin/../libexec/fellstride/); never through PATH or anything a user gives.

#include <iosfwd>

namespace fellstride::cli {

// Replaces this process with the helper; returns only when that failed,
// with the reason on err and exit status 1.
int RunImportHelper(char** argv, std::ostream& err);

} // namespace fellstride::cli
