#pragma once

// The command line's subcommands and options, checked before anything is read.

#include "model/SortKey.h"
#include "platform/core/LocalDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fellstride::cli {

enum class Command { List, Summary, Check, Import };

struct CliOptions {
    Command command = Command::List;
    std::optional<std::string> file;
    std::vector<std::string> settings; // SECTION/KEY=VALUE, in order
    std::uint16_t sortKey = kInitialSortKey;
    int summaryMode = 1; // weekly
    std::optional<LocalDate> today;
    std::vector<std::string> importFiles; // import: the files, in order
};

struct ParsedArguments {
    std::optional<CliOptions> options;
    std::string error; // one sentence when options is empty
};

ParsedArguments ParseArguments(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "usage: fellstride-cli list    [--file PATH] [--set SECTION/KEY=VALUE]... "
    "[--sort COLUMN_ID[:desc]]\n"
    "       fellstride-cli summary [--file PATH] [--set SECTION/KEY=VALUE]... "
    "[--mode overview|weekly|monthly|equipment] [--today YYYY-MM-DD]\n"
    "       fellstride-cli check   [--file PATH]\n"
    "       fellstride-cli import  [--file PATH] [--set SECTION/KEY=VALUE]... FILE...\n";

} // namespace fellstride::cli
