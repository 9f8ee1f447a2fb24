/*
 * Writes the help from the rows of CommandTable() and OptionTable(), so a command or option
 * appears in the help once its row exists. FullHelp gives every command's synopsis and help, then
 * every option, then the fixed general options, exit status and files. CommandHelp does the same
 * for one command and only the options it takes. UsageHint stacks each command's synopsis under a
 * single "Usage:" lead. Synopsis builds the wrapped usage line all three share, and PutIndented
 * indents help lines by six spaces.
 */
#include "cli/HelpText.h"

#include "cli/CommandTable.h"

#include "platform/core/Utf8.h"
#include "platform/core/Version.h"

#include <sstream>
#include <string_view>
#include <vector>

namespace fellstride::cli {

namespace {

constexpr std::string_view kProgram = "fellstride-cli";
// The widest a synopsis line may grow before the next part wraps onto a new line.
constexpr std::size_t kWidth = 79;

constexpr std::string_view kAbout =
    "Reads a Fellstride data file without starting the program: prints its Log\n"
    "Screen and Summary Screen as CSV (RFC 4180, UTF-8, rows ended by LF), checks\n"
    "that it reads, or imports workouts into it. The program's settings are read\n"
    "as the program reads them; only import writes the data file.\n";

constexpr std::string_view kGeneralOptions = "  -h, --help\n"
                                             "      Prints this help, or a command's, and exits.\n"
                                             "  -V, --version\n"
                                             "      Prints the version and exits.\n";

constexpr std::string_view kExitStatus =
    "Exit status:\n"
    "  0  done\n"
    "  1  the data file could not be read or written, or the program holds it; a\n"
    "     file to import could not be read; the output could not be written\n"
    "  2  a usage error, or a setting that names an unknown statistic\n";

constexpr std::string_view kFiles =
    "Files:\n"
    "  $XDG_CONFIG_HOME/FellstridePPC/FellstridePPC.ini\n"
    "      The program's settings (XDG_CONFIG_HOME is ~/.config when not set).\n"
    "  $XDG_DATA_HOME/FellstridePPC/Fellstride.dat\n"
    "      The data file unless the DataFile setting names another\n"
    "      (XDG_DATA_HOME is ~/.local/share when not set).\n"
    "  DATAFILE.items\n"
    "      Beside the data file: the retirement distances of its equipment.\n";

void PutIndented(std::ostream& out, std::string_view lines) {
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        out << "      " << lines.substr(0, end) << '\n';
        // A last line without '\n' still gets one: npos then empties the view so the loop ends. An
        // empty input writes nothing.
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
}

// "list [--file PATH] [--set SECTION/KEY=VALUE]... [--sort COLUMN[:desc]]"
// after lead, wrapped below the first option where it would pass the width.
std::string Synopsis(std::string_view lead, const CommandInfo& command) {
    std::vector<std::string> parts;
    for (const Option option : command.options) {
        const OptionInfo& info = OptionInfoOf(option);
        parts.push_back("[" + std::string(info.name) + " " + std::string(info.value) + "]" +
                        (info.repeatable ? "..." : ""));
    }
    if (!command.operands.empty()) {
        parts.emplace_back(command.operands);
    }
    std::string text = std::string(lead) + std::string(command.name);
    // Wrapped lines start one column past the lead and the command name. With lead "  " and
    // "list", indent is 7, so a wrapped part lines up under the '[' of the first option.
    const std::size_t indent = lead.size() + command.name.size() + 1;
    std::size_t lineStart = 0;
    for (const std::string& part : parts) {
        // text.size() - lineStart is the current line's length, and adding a space and the part
        // must not pass kWidth. A part longer than kWidth still gets a line of its own.
        if (text.size() - lineStart + 1 + part.size() > kWidth) {
            // lineStart points just past the '\n' about to be added, so the new line's length
            // includes its indent.
            lineStart = text.size() + 1;
            text += "\n" + std::string(indent - 1, ' ');
        }
        text += " " + part;
    }
    return text + "\n";
}

void PutOption(std::ostream& out, const OptionInfo& option) {
    out << "  " << option.name << ' ' << option.value << '\n';
    PutIndented(out, option.help);
}

} // namespace

std::string FullHelp() {
    std::ostringstream out;
    out << "Usage: " << kProgram << " COMMAND [OPTION]... [FILE]...\n"
        << "       " << kProgram << " COMMAND --help\n"
        << "       " << kProgram << " --help | --version\n\n"
        << kAbout << "\nCommands:\n";
    for (const CommandInfo& command : CommandTable()) {
        out << Synopsis("  ", command);
        PutIndented(out, command.help);
    }
    out << "\nOptions:\n";
    for (const OptionInfo& option : OptionTable()) {
        PutOption(out, option);
    }
    out << kGeneralOptions << '\n' << kExitStatus << '\n' << kFiles;
    return out.str();
}

std::string CommandHelp(Command command) {
    const CommandInfo& info = CommandInfoOf(command);
    std::ostringstream out;
    // With this longer lead the indent grows to match, so wrapped options still line up under the
    // first option after "Usage: fellstride-cli list".
    out << Synopsis("Usage: " + std::string(kProgram) + " ", info) << '\n'
        << info.help << "\nOptions:\n";
    for (const Option option : info.options) {
        PutOption(out, OptionInfoOf(option));
    }
    out << "  -h, --help\n      Prints this help and exits.\n\n" << kExitStatus;
    return out.str();
}

std::string UsageHint() {
    std::string text;
    for (const CommandInfo& command : CommandTable()) {
        // Only the first synopsis gets "Usage: "; the rest get seven spaces, the same width, so
        // every command name lines up.
        text +=
            Synopsis((text.empty() ? "Usage: " : "       ") + std::string(kProgram) + " ", command);
    }
    return text + "Run \"" + std::string(kProgram) + " --help\" for the whole help.\n";
}

std::string VersionText() {
    return std::string(kProgram) + " " + ToUtf8(kVersionText) + "\n";
}

} // namespace fellstride::cli
