#pragma once

// The command line's commands and options, checked before anything is read.

#include "model/SortKey.h"
#include "model/SummaryPeriods.h"
#include "platform/core/LocalDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fellstride::cli {

enum class Command { List, Summary, Check, Import, Records, Splits };

// File names are kept as the bytes the system gave, whatever their encoding.
struct CliOptions {
    Command command = Command::List;
    std::optional<std::string> file;
    std::vector<std::string> settings; // SECTION/KEY=VALUE, in order
    std::uint16_t sortKey = kInitialSortKey;
    // list: every field as Export CSV writes it, not the Log Screen's columns.
    bool exportForm = false;
    SummaryMode summaryMode = kSummaryWeekly;
    std::optional<LocalDate> today;
    std::vector<std::string> importFiles; // import: the files, in order
    std::optional<std::string> activity;  // records: the activity's name
    int entry = 0;                        // splits: the Entry column's number, 1 for the first
    std::optional<bool> perMile;          // splits: the unit given, else the settings'.
};

// What the arguments ask for.
enum class Request {
    Run,
    FullHelp,
    CommandHelp, // the help of options.command
    Version,
    UsageError,
};

struct ParsedArguments {
    Request request = Request::UsageError;
    CliOptions options;
    std::string error; // one sentence for a usage error
};

// args are the program's arguments after its name.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

} // namespace fellstride::cli
