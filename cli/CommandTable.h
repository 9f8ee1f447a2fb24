#pragma once

// Every command and option of the command line, in one place: the parser
// checks the arguments against these rows and the help text is written from
// them. A new command is one row of CommandTable(), a value of Command and a
// case where the programs run their commands; outside the code, a line of the
// bash completion (fellstride-cli.bash) and its entry in the manual page
// (docs/man/fellstride-cli.1), which the test cli_completion checks against
// the help.

#include "cli/CliOptions.h"

#include <span>
#include <string_view>

namespace fellstride::cli {

enum class Option { File, Set, Sort, Form, Mode, Today, Activity, Entry, Per };

struct OptionInfo {
    Option option;
    std::string_view name;  // as typed: "--file"
    std::string_view value; // the value's name in the help: "PATH"
    bool repeatable;        // each use adds to the ones before
    std::string_view help;  // lines of the help text, each ended by '\n'
};

struct CommandInfo {
    Command command;
    std::string_view name;
    std::span<const Option> options;
    std::string_view operands;        // after the options, "FILE..."; empty when none
    std::string_view missingOperands; // the usage error when operands are needed and absent
    std::string_view help;            // lines of the help text, each ended by '\n'
};

std::span<const CommandInfo> CommandTable();
std::span<const OptionInfo> OptionTable();

// nullptr when no row has the name.
const CommandInfo* FindCommand(std::string_view name);
const OptionInfo* FindOption(std::string_view name);

const CommandInfo& CommandInfoOf(Command command);
const OptionInfo& OptionInfoOf(Option option);
bool Takes(const CommandInfo& command, Option option);

} // namespace fellstride::cli
