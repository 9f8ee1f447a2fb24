/*
 * Turns the program's arguments into ParsedArguments without reading any file. A first argument
 * that names a command goes to ParseCommand, which reads options and operands from the command
 * table and checks each value through TakeOption. Anything else goes to ParseRequest, which
 * answers help, the version or "help COMMAND", or reports an error. Every problem becomes a
 * UsageError carrying one sentence, and the first problem found ends the parse.
 */
#include "cli/CliOptions.h"

#include "cli/CommandTable.h"

#include "model/LogColumn.h"

#include <algorithm>
#include <charconv>

namespace fellstride::cli {

namespace {

// from_chars accepts a leading '-' but no '+' or space, and it must use up the whole text: "12"
// gives 12, while "12a", " 12" and a value beyond int fail.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The direction is whatever follows the first colon: "3:desc" is column 3 descending, "3" or
// "3:asc" is ascending, and "3:up" or "3:" fail. The number must also name a column FindLogColumn
// knows.
std::optional<std::uint16_t> ParseSortKey(std::string_view text) {
    bool descending = false;
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view direction = text.substr(colon + 1);
        if (direction != "desc" && direction != "asc") {
            return std::nullopt;
        }
        descending = direction == "desc";
        text = text.substr(0, colon);
    }
    const std::optional<int> number = WholeNumber(text);
    const LogColumn* column = number ? FindLogColumn(*number) : nullptr;
    if (column == nullptr) {
        return std::nullopt;
    }
    return SortKeyOf(column->id, descending);
}

// Only the exact lower-case names match, so "Weekly" fails.
std::optional<SummaryMode> ParseMode(std::string_view text) {
    if (text == "overview") {
        return kSummaryOverview;
    }
    if (text == "weekly") {
        return kSummaryWeekly;
    }
    if (text == "monthly") {
        return kSummaryMonthly;
    }
    if (text == "equipment") {
        return kSummaryEquipment;
    }
    return std::nullopt;
}

// Only the fixed width YYYY-MM-DD is accepted. A negative part such as "-001" for the year or "-1"
// for the month parses but fails the range checks. "2024-02-30" passes those checks, yet
// converting it to days and back gives another date, so it is rejected; "2024-02-29" survives.
std::optional<LocalDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = WholeNumber(text.substr(0, 4));
    const std::optional<int> month = WholeNumber(text.substr(5, 2));
    const std::optional<int> day = WholeNumber(text.substr(8, 2));
    if (!year || !month || !day || *year < 1) {
        return std::nullopt;
    }
    const LocalDate date{*year, *month, *day};
    // A date outside the calendar does not survive the round trip.
    if (*month < 1 || *month > 12 || *day < 1 || CivilFromDays(DaysFromCivil(date)) != date) {
        return std::nullopt;
    }
    return date;
}

// Stores one option's value; an error sentence when the value is not valid.
std::string TakeOption(CliOptions& options, Option option, const std::string& value) {
    switch (option) {
    case Option::File:
        if (value.empty()) {
            return "The data file path given with --file is empty.";
        }
        options.file = value;
        break;
    // May be given more than once; each assignment is kept in order and only checked later, when
    // it is applied to the settings.
    case Option::Set:
        options.settings.push_back(value);
        break;
    case Option::Sort:
        if (const auto key = ParseSortKey(value)) {
            options.sortKey = *key;
            break;
        }
        return "The sort column \"" + value + "\" is not a column id 0-15 with an optional :desc.";
    case Option::Form:
        if (value != "screen" && value != "export") {
            return "The form \"" + value + "\" is not screen or export.";
        }
        options.exportForm = value == "export";
        break;
    case Option::Mode:
        if (const auto mode = ParseMode(value)) {
            options.summaryMode = *mode;
            break;
        }
        return "The time frame \"" + value + "\" is not overview, weekly, monthly or equipment.";
    case Option::Activity:
        options.activity = value;
        break;
    case Option::Today:
        // today is stored before the check, but a failure discards the whole parse.
        options.today = ParseDate(value);
        if (!options.today) {
            return "The date \"" + value + "\" is not a calendar date written YYYY-MM-DD.";
        }
        break;
    case Option::Entry:
        // 0 cannot be given, because ParseCommand takes 0 to mean that --entry was not given.
        if (const std::optional<int> entry = WholeNumber(value); entry && *entry > 0) {
            options.entry = *entry;
            break;
        }
        return "The entry \"" + value + "\" is not an entry number of 1 or more.";
    case Option::Per:
        if (value != "km" && value != "mile") {
            return "The unit \"" + value + "\" is not km or mile.";
        }
        // Set only when --per is given, so without it splits falls back to the settings.
        options.perMile = value == "mile";
        break;
    }
    return {};
}

bool IsHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help";
}

// Requests that are not about a command still carry Command::List.
ParsedArguments Answer(Request request, Command command = Command::List) {
    ParsedArguments parsed;
    parsed.request = request;
    parsed.options.command = command;
    return parsed;
}

ParsedArguments Failure(std::string sentence) {
    ParsedArguments parsed = Answer(Request::UsageError);
    parsed.error = std::move(sentence);
    return parsed;
}

ParsedArguments HelpFor(const CommandInfo& command) {
    return Answer(Request::CommandHelp, command.command);
}

// The arguments before the command: help or the version, or "help COMMAND".
ParsedArguments ParseRequest(const std::vector<std::string>& args) {
    if (args.size() == 1 && (IsHelp(args[0]) || args[0] == "help")) {
        return Answer(Request::FullHelp);
    }
    if (args.size() == 1 && (args[0] == "-V" || args[0] == "--version")) {
        return Answer(Request::Version);
    }
    if (args.size() == 2 && (IsHelp(args[0]) || args[0] == "help")) {
        if (const CommandInfo* command = FindCommand(args[1])) {
            return HelpFor(*command);
        }
        return Failure("There is no command \"" + args[1] + "\" to give help on.");
    }
    // ParseArguments has already ruled out empty args. For example, "--verbose" is reported as an
    // unknown option, and "help list extra" falls through to "Unknown command "help"."
    if (args[0].starts_with('-')) {
        return Failure("The option \"" + args[0] + "\" is not known before a command.");
    }
    return Failure("Unknown command \"" + args[0] + "\".");
}

// Everything after "--" is an operand, as is "-" and what does not start with '-'.
bool IsOperand(std::string_view arg, bool optionsEnded) {
    // "--" itself starts with '-' and is not an operand until the options have ended, so a second
    // "--" is one.
    return optionsEnded || arg == "-" || !arg.starts_with('-');
}

// The arguments after the command's name.
ParsedArguments ParseCommand(const CommandInfo& command, const std::vector<std::string>& args) {
    // The search starts after the command's name. A -h or --help anywhere before "--" gives the
    // command's help even among invalid options, as in "list --bogus -h". After "--" they count as
    // operands.
    const auto optionsEnd = std::find(args.begin() + 1, args.end(), "--");
    if (std::any_of(args.begin() + 1, optionsEnd, IsHelp)) {
        return HelpFor(command);
    }
    ParsedArguments parsed = Answer(Request::Run, command.command);
    CliOptions& options = parsed.options;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string arg = args[i];
        // Operands are only allowed for a command whose table row names them, which is only
        // import.
        if (IsOperand(arg, optionsEnded)) {
            if (command.operands.empty()) {
                return Failure("The command " + std::string(command.name) +
                               " takes no argument such as \"" + arg + "\".");
            }
            options.importFiles.push_back(std::move(arg));
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> value;
        // Splits at the first '='. "--sort=3:desc" gives the name "--sort" and the value "3:desc",
        // and "--set=A/B=C" gives the value "A/B=C". "--file=" gives an empty value, which
        // TakeOption rejects.
        if (const auto equals = arg.find('='); equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
        }
        const OptionInfo* option = FindOption(arg);
        // The option must exist and be in this command's list, so "check --sort 2" is reported as
        // unknown for check.
        if (option == nullptr || !Takes(command, option->option)) {
            return Failure("Unknown option \"" + arg + "\" for " + std::string(command.name) + ".");
        }
        if (!value) {
            if (i + 1 == args.size()) {
                return Failure("The option " + arg + " needs a value.");
            }
            // The next argument is taken as the value whatever it looks like, so in "--file -x"
            // the value is "-x".
            value = args[++i];
        }
        if (std::string error = TakeOption(options, option->option, *value); !error.empty()) {
            return Failure(std::move(error));
        }
    }
    if (!command.operands.empty() && options.importFiles.empty()) {
        return Failure(std::string(command.missingOperands));
    }
    // 0 is the default, so an entry was never given here.
    if (command.command == Command::Splits && options.entry == 0) {
        return Failure("The entry to split was not given (--entry N).");
    }
    return parsed;
}

} // namespace

// The command table is searched first, so "help" and the version flags only reach ParseRequest
// because no command has those names.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Failure("No command was given.");
    }
    if (const CommandInfo* command = FindCommand(args[0])) {
        return ParseCommand(*command, args);
    }
    return ParseRequest(args);
}

} // namespace fellstride::cli
