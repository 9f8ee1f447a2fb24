/*
 * Carries out one whole invocation. Standard output is wrapped in a CheckedOutput, and the
 * arguments are parsed. Help, the version and usage errors are answered without reading any
 * settings. For a run, RunCommand reads the user's settings file, lays each --set over it in order
 * and hands a SettingsStore built on the result to the given runner. Exceptions become a
 * one-sentence "stopped" message, and a failed write to standard output turns a success into a
 * failure.
 */
#include "cli/CommandLine.h"

#include "cli/CheckedOutput.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "cli/SettingOverride.h"

#include "model/OverlayProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/IniSettingsFile.h"
#include "platform/core/MemoryTuning.h"
#include "platform/core/ProgramFolders.h"

#include <exception>
#include <iostream>
#include <unistd.h>

namespace fellstride::cli {

namespace {

// Overrides go into the OverlayProfile in command-line order. The first one that
// ApplySettingOverride rejects ends the run with the usage status before the command starts.
int RunCommand(const CliOptions& options, CommandRunner run, std::ostream& out, char** argv) {
    const IniSettingsFile userSettings(ProgramSettingsFilePaths());
    OverlayProfile profile(userSettings);
    for (const std::string& assignment : options.settings) {
        if (std::string error = ApplySettingOverride(profile, assignment); !error.empty()) {
            ReportError(std::cerr, error);
            return kExitUsage;
        }
    }
    return run(options, SettingsStore(profile), out, argv);
}

// Help and the version go to out, the checked standard output, so a failed write of them also
// fails the run. Usage errors go to standard error, followed by a hint.
int Run(const std::vector<std::string>& args, CommandRunner run, std::ostream& out, char** argv) {
    const ParsedArguments parsed = ParseArguments(args);
    switch (parsed.request) {
    case Request::FullHelp:
        out << FullHelp();
        return kExitOk;
    case Request::CommandHelp:
        out << CommandHelp(parsed.options.command);
        return kExitOk;
    case Request::Version:
        out << VersionText();
        return kExitOk;
    case Request::UsageError:
        ReportError(std::cerr, parsed.error);
        std::cerr << UsageHint();
        return kExitUsage;
    case Request::Run:
        break;
    }
    return RunCommand(parsed.options, run, out, argv);
}

} // namespace

void ReportError(std::ostream& err, const std::string& sentence) {
    err << "fellstride-cli: " << sentence << '\n';
}

int RunCommandLine(int argc, char** argv, CommandRunner run) {
    KeepFreedMemoryForReuse();
    CheckedOutput output(STDOUT_FILENO);
    // Starts as failure, so an exception escaping Run leaves a failure status.
    int status = kExitFailure;
    try {
        status = Run(std::vector<std::string>(argv + 1, argv + argc), run, output.Stream(), argv);
    } catch (const std::exception& error) {
        ReportError(std::cerr, std::string("stopped: ") + error.what() + ".");
    }
    // Finish comes after the try, so output buffered before an exception is still written. A
    // failed write turns only a success into kExitFailure; a non-zero status such as the usage
    // status is kept as it is.
    if (const std::string failure = output.Finish(); !failure.empty()) {
        ReportError(std::cerr, "The output could not be written: " + failure + ".");
        return status == kExitOk ? kExitFailure : status;
    }
    return status;
}

} // namespace fellstride::cli
