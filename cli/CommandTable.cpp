/*
 * Holds the fixed tables of options and commands that the parser uses: each option with its name,
 * value word and help text, and each command with its name, the options it accepts, its operand
 * word, the sentence for missing operands and its help text. Lookups go by name or by enum value
 * as linear searches over these small arrays.
 */
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

namespace fellstride::cli {

namespace {

constexpr std::array kOptions = {
    OptionInfo{Option::File, "--file", "PATH", false,
               "The data file. Without it, the one the DataFile setting names; a\n"
               "relative name there lives in $XDG_DATA_HOME/FellstridePPC/.\n"},
    OptionInfo{Option::Set, "--set", "SECTION/KEY=VALUE", true,
               "Overrides one setting of the settings file for this run only; it is\n"
               "never written back. Example: --set LogView/DistFmt=2.\n"},
    OptionInfo{Option::Sort, "--sort", "COLUMN[:desc]", false,
               "Sorts by a column id, descending with :desc: 0 Entry, 1 Date,\n"
               "2 Location, 3 Distance, 4 Duration, 5 Activity, 6 Notes, 7 Category,\n"
               "8 Conditions, 9 Equipment, 10 Event, 11 Pace, 12 Weight, 13 Heartrate,\n"
               "14 custom field, 15 Calories.\n"},
    OptionInfo{Option::Form, "--form", "FORM", false,
               "screen (when not given): the Log Screen's shown columns, cell for\n"
               "cell; export: every field in the form the window's Export CSV writes,\n"
               "which import reads back whatever the settings are then.\n"},
    OptionInfo{Option::Mode, "--mode", "MODE", false,
               "The Summary Screen's time frame: overview, weekly (when not given),\n"
               "monthly or equipment.\n"},
    OptionInfo{Option::Today, "--today", "YYYY-MM-DD", false,
               "The day the time frames count back from; the current date when not\n"
               "given.\n"},
    OptionInfo{Option::Activity, "--activity", "NAME", false,
               "Counts only the entries of the activity of this name; a name the log\n"
               "lacks is a usage error.\n"},
    OptionInfo{Option::Entry, "--entry", "N", false,
               "The entry by its number in the Log Screen's Entry column.\n"},
    OptionInfo{Option::Per, "--per", "UNIT", false,
               "Splits per km or mile; without it, as the Log Screen shows the\n"
               "entry's distance.\n"},
};

// The options each command accepts. check takes only --file, so "check --set ..." is reported as
// an unknown option for check.
constexpr std::array kListOptions = {Option::File, Option::Set, Option::Sort, Option::Form};
constexpr std::array kSummaryOptions = {Option::File, Option::Set, Option::Mode, Option::Today};
constexpr std::array kRecordsOptions = {Option::File, Option::Set, Option::Activity};
constexpr std::array kCheckOptions = {Option::File};
constexpr std::array kImportOptions = {Option::File, Option::Set};
constexpr std::array kSplitsOptions = {Option::File, Option::Set, Option::Entry, Option::Per};

// Only import has an operand word and a missing-operands sentence. For the other commands both are
// empty, so ParseCommand rejects any operand given to them.
constexpr std::array kCommands = {
    CommandInfo{Command::List, "list", kListOptions, "", "",
                "Prints the Log Screen as CSV: the shown columns of the entries the\n"
                "filters let through, in the sort order of the settings or --sort.\n"},
    CommandInfo{Command::Summary, "summary", kSummaryOptions, "", "",
                "Prints a time frame of the Summary Screen as CSV, one row per period,\n"
                "or with --mode equipment one row per equipment item.\n"},
    CommandInfo{Command::Records, "records", kRecordsOptions, "", "",
                "Prints the personal records as CSV (Record,Value,Date,Entry) over the\n"
                "entries the filters let through: longest distance and duration, the\n"
                "fastest mile to marathon, the biggest week, month and year.\n"},
    CommandInfo{Command::Check, "check", kCheckOptions, "", "",
                "Reads the whole data file and prints its number of records, its\n"
                "categories and whether it holds the program's block.\n"},
    CommandInfo{Command::Import, "import", kImportOptions, "FILE...",
                "No file to import was given.",
                "Adds the workouts of GPX, TCX and FIT files, and of the CSV that list\n"
                "writes, to the data file in one save, and prints one line per file.\n"
                "A workout already in the log is not added again; a data file that\n"
                "does not exist yet is created.\n"},
    CommandInfo{Command::Splits, "splits", kSplitsOptions, "", "",
                "Prints the splits of an imported entry's kept track as CSV: one row\n"
                "per whole km or mile, then the rest.\n"},
};

} // namespace

// A span over a constexpr array, valid for the whole run.
std::span<const CommandInfo> CommandTable() {
    return kCommands;
}

std::span<const OptionInfo> OptionTable() {
    return kOptions;
}

// Exact, case-sensitive name match; nullptr when no row has the name.
const CommandInfo* FindCommand(std::string_view name) {
    const auto row = std::ranges::find(kCommands, name, &CommandInfo::name);
    return row == kCommands.end() ? nullptr : &*row;
}

const OptionInfo* FindOption(std::string_view name) {
    const auto row = std::ranges::find(kOptions, name, &OptionInfo::name);
    return row == kOptions.end() ? nullptr : &*row;
}

// The command must have a row in kCommands; all six Command values have one.
const CommandInfo& CommandInfoOf(Command command) {
    return *std::ranges::find(kCommands, command, &CommandInfo::command);
}

// The option must have a row in kOptions.
const OptionInfo& OptionInfoOf(Option option) {
    return *std::ranges::find(kOptions, option, &OptionInfo::option);
}

// A linear search of the command's own option list.
bool Takes(const CommandInfo& command, Option option) {
    return std::ranges::find(command.options, option) != command.options.end();
}

} // namespace fellstride::cli
