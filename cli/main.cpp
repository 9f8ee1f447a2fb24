// fellstride-cli: prints the Log Screen and the Summary Screen of a data file
// as CSV, checks that the file reads, or imports workouts into it, without
// starting the program.

#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/SettingOverride.h"

#include "model/OverlayProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/MemoryTuning.h"
#include "platform/settings/QtSettingsProfile.h"

#include <exception>
#include <iostream>

namespace fellstride::cli {

namespace {

int Dispatch(const CliOptions& options, const SettingsStore& settings) {
    switch (options.command) {
    case Command::List:
        return RunList(options, settings, std::cout, std::cerr);
    case Command::Summary:
        return RunSummary(options, settings, std::cout, std::cerr);
    case Command::Check:
        return RunCheck(options, settings, std::cout, std::cerr);
    case Command::Import:
        return RunImport(options, settings, std::cout, std::cerr);
    }
    return kExitUsage;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "help")) {
        std::cout << kUsage;
        return kExitOk;
    }
    const ParsedArguments parsed = ParseArguments(args);
    if (!parsed.options) {
        ReportError(std::cerr, parsed.error);
        std::cerr << kUsage;
        return kExitUsage;
    }
    QtSettingsProfile userProfile;
    OverlayProfile profile(userProfile);
    for (const std::string& assignment : parsed.options->settings) {
        if (std::string error = ApplySettingOverride(profile, assignment); !error.empty()) {
            ReportError(std::cerr, error);
            return kExitUsage;
        }
    }
    return Dispatch(*parsed.options, SettingsStore(profile));
}

} // namespace

} // namespace fellstride::cli

int main(int argc, char** argv) {
    fellstride::KeepFreedMemoryForReuse();
    try {
        return fellstride::cli::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fellstride::cli::ReportError(std::cerr, std::string("stopped: ") + error.what() + ".");
        return fellstride::cli::kExitFailure;
    }
}
