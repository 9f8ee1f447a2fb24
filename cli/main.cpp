// fellstride-cli: prints the Log Screen and the Summary Screen of a data file
// as CSV, checks that the file reads, or imports workouts into it, without
// starting the program. It links no Qt library, so that it starts fast;
// import runs in the helper fellstride-import (ImportHelper.h).

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ImportHelper.h"

#include <iostream>

namespace fellstride::cli {

namespace {

int Dispatch(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             char** argv) {
    switch (options.command) {
    case Command::List:
        return RunList(options, settings, out, std::cerr);
    case Command::Summary:
        return RunSummary(options, settings, out, std::cerr);
    case Command::Records:
        return RunRecords(options, settings, out, std::cerr);
    case Command::Check:
        return RunCheck(options, settings, out, std::cerr);
    case Command::Import:
        return RunImportHelper(argv, std::cerr);
    case Command::Splits:
        return RunSplits(options, settings, out, std::cerr);
    }
    return kExitUsage;
}

} // namespace

} // namespace fellstride::cli

int main(int argc, char** argv) {
    return fellstride::cli::RunCommandLine(argc, argv, fellstride::cli::Dispatch);
}
