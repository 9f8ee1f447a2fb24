#pragma once

// The four subcommands. Each writes its result to out and every problem to
// err, one sentence a line, and returns the exit status.

#include "cli/CliOptions.h"

#include <iosfwd>

namespace fellstride {
class LogDocument;
class SettingsStore;
} // namespace fellstride

namespace fellstride::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int RunList(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
            std::ostream& err);
int RunSummary(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
               std::ostream& err);
int RunCheck(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             std::ostream& err);
int RunImport(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err);

// Chooses and loads the data file; false (with the reason on err) when it
// cannot be read completely. A file without a program block (an empty file
// too) is read as a log with the default block, as the window reads it; the
// caller may ask whether that was so.
bool OpenChosenLog(const CliOptions& options, const SettingsStore& settings, LogDocument& log,
                   std::ostream& err, bool* programBlockMissing = nullptr);

void ReportError(std::ostream& err, const std::string& sentence);

} // namespace fellstride::cli
