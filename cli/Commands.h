#pragma once

// The subcommands. Each writes its result to out and every problem to
// err, one sentence a line, and returns the exit status.

#include "cli/CliOptions.h"

#include <iosfwd>

namespace fellstride {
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
int RunRecords(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
               std::ostream& err);
int RunCheck(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
             std::ostream& err);
int RunImport(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err);
int RunSplits(const CliOptions& options, const SettingsStore& settings, std::ostream& out,
              std::ostream& err);

void ReportError(std::ostream& err, const std::string& sentence);

} // namespace fellstride::cli
