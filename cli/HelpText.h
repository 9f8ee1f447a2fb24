#pragma once

// The command line's help, written from the command table: the whole help,
// one command's, and the synopsis a usage error is followed by.

#include "cli/CliOptions.h"

#include <string>

namespace fellstride::cli {

std::string FullHelp();
std::string CommandHelp(Command command);
std::string UsageHint();
std::string VersionText();

} // namespace fellstride::cli
