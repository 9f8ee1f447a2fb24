#pragma once

// What fellstride-cli and its import helper do alike: the arguments checked
// (help and the version answered), the user's settings read (without Qt) with
// the --set overrides laid over them, then the command run with its data on
// standard output and every failure on standard error as one sentence. A
// failed write of the data fails the run.

#include "cli/CliOptions.h"

#include <iosfwd>

namespace fellstride {
class SettingsStore;
}

namespace fellstride::cli {

// Runs the command the options name, writing its data to out; argv is the
// program's own, for a command that hands the run to another program.
using CommandRunner = int (*)(const CliOptions& options, const SettingsStore& settings,
                              std::ostream& out, char** argv);

// The whole run of a main(): returns the exit status.
int RunCommandLine(int argc, char** argv, CommandRunner run);

} // namespace fellstride::cli
