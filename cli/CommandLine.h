#pragma once

// What fellstride-cli and its import helper do alike: the arguments checked,
// the user's settings read (without Qt) with the --set overrides laid over
// them, then the command run, every failure reported as one sentence.

#include "cli/CliOptions.h"

namespace fellstride {
class SettingsStore;
}

namespace fellstride::cli {

// Runs the command the options name; argv is the program's own, for a
// command that hands the run to another program.
using CommandRunner = int (*)(const CliOptions& options, const SettingsStore& settings,
                              char** argv);

// The whole run of a main(): returns the exit status.
int RunCommandLine(int argc, char** argv, CommandRunner run);

} // namespace fellstride::cli
