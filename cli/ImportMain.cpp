// fellstride-import: the import command of fellstride-cli, which runs it with
// the same arguments. A program of its own so that the other commands start
// without the activity file readers; like them, it needs no Qt.

#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include <iostream>

namespace fellstride::cli {

namespace {

int Dispatch(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             char** /*argv*/) {
    if (options.command != Command::Import) {
        ReportError(std::cerr, "fellstride-import runs only the import command.");
        return kExitUsage;
    }
    return RunImport(options, settings, out, std::cerr);
}

} // namespace

} // namespace fellstride::cli

int main(int argc, char** argv) {
    return fellstride::cli::RunCommandLine(argc, argv, fellstride::cli::Dispatch);
}
