#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "cli/SettingOverride.h"

#include "model/OverlayProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/IniSettingsFile.h"
#include "platform/core/MemoryTuning.h"
#include "platform/core/ProgramFolders.h"

#include <exception>
#include <iostream>

namespace fellstride::cli {

namespace {

int Run(const std::vector<std::string>& args, CommandRunner run, char** argv) {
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
    const IniSettingsFile userSettings(ProgramSettingsFilePaths());
    OverlayProfile profile(userSettings);
    for (const std::string& assignment : parsed.options->settings) {
        if (std::string error = ApplySettingOverride(profile, assignment); !error.empty()) {
            ReportError(std::cerr, error);
            return kExitUsage;
        }
    }
    return run(*parsed.options, SettingsStore(profile), argv);
}

} // namespace

void ReportError(std::ostream& err, const std::string& sentence) {
    err << "fellstride-cli: " << sentence << '\n';
}

int RunCommandLine(int argc, char** argv, CommandRunner run) {
    KeepFreedMemoryForReuse();
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc), run, argv);
    } catch (const std::exception& error) {
        ReportError(std::cerr, std::string("stopped: ") + error.what() + ".");
        return kExitFailure;
    }
}

} // namespace fellstride::cli
