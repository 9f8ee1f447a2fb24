#include "cli/CliOptions.h"

#include "model/LogColumn.h"

#include <charconv>

namespace fellstride::cli {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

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

std::optional<int> ParseMode(std::string_view text) {
    if (text == "overview") {
        return 0;
    }
    if (text == "weekly") {
        return 1;
    }
    if (text == "monthly") {
        return 2;
    }
    if (text == "equipment") {
        return 3;
    }
    return std::nullopt;
}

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

bool Allowed(Command command, std::string_view option) {
    if (option == "--file") {
        return true;
    }
    if (option == "--set") {
        return command != Command::Check;
    }
    if (option == "--sort") {
        return command == Command::List;
    }
    return (option == "--mode" || option == "--today") && command == Command::Summary;
}

// Stores one option's value; an error sentence when the value is not valid.
std::string TakeOption(CliOptions& options, std::string_view option, const std::string& value) {
    if (option == "--file") {
        if (value.empty()) {
            return "The data file path given with --file is empty.";
        }
        options.file = value;
    } else if (option == "--set") {
        options.settings.push_back(value);
    } else if (option == "--sort") {
        auto key = ParseSortKey(value);
        if (!key) {
            return "The sort column \"" + value +
                   "\" is not a column id 0-15 with an optional :desc.";
        }
        options.sortKey = *key;
    } else if (option == "--mode") {
        auto mode = ParseMode(value);
        if (!mode) {
            return "The time frame \"" + value +
                   "\" is not overview, weekly, monthly or equipment.";
        }
        options.summaryMode = *mode;
    } else {
        options.today = ParseDate(value);
        if (!options.today) {
            return "The date \"" + value + "\" is not a calendar date written YYYY-MM-DD.";
        }
    }
    return {};
}

ParsedArguments Failure(std::string sentence) {
    return {std::nullopt, std::move(sentence)};
}

} // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Failure("No subcommand was given.");
    }
    CliOptions options;
    if (args[0] == "list") {
        options.command = Command::List;
    } else if (args[0] == "summary") {
        options.command = Command::Summary;
    } else if (args[0] == "check") {
        options.command = Command::Check;
    } else if (args[0] == "import") {
        options.command = Command::Import;
    } else {
        return Failure("Unknown subcommand \"" + args[0] + "\".");
    }
    std::size_t i = 1;
    while (i < args.size()) {
        std::string option = args[i++];
        if (options.command == Command::Import && !option.starts_with("--")) {
            options.importFiles.push_back(std::move(option));
            continue;
        }
        std::optional<std::string> value;
        if (const auto equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (!Allowed(options.command, option)) {
            return Failure("Unknown option \"" + option + "\" for " + args[0] + ".");
        }
        if (!value) {
            if (i == args.size()) {
                return Failure("The option " + option + " needs a value.");
            }
            value = args[i++];
        }
        if (std::string error = TakeOption(options, option, *value); !error.empty()) {
            return Failure(std::move(error));
        }
    }
    if (options.command == Command::Import && options.importFiles.empty()) {
        return Failure("No file to import was given.");
    }
    return {options, {}};
}

} // namespace fellstride::cli
