// What a command line owes its caller: help and the version on request, data
// on standard output and failures on standard error, a failed write of the
// data as a failure, and file names taken as the bytes they are.

#include "CliRun.h"

#include "platform/core/Utf8.h"
#include "platform/core/Version.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

#include <csignal>

namespace fellstride::test {
namespace {

class CliConventionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.WriteLog(sandbox.File("log.dat"), {{.date = {2003, 9, 5}, .minutes = 40}});
    }

    CliSandbox sandbox;
};

TEST_F(CliConventionsTest, HelpIsPrintedOnStandardOutput) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> shown;    // each is in the help
        std::vector<std::string> notShown; // none is
    } cases[] = {
        {{"--help"},
         {"Usage: fellstride-cli COMMAND", "\n  list [--file PATH]", "\n  summary [--file PATH]",
          "\n  check [--file PATH]", "\n  import [--file PATH]", "\n  --sort COLUMN[:desc]\n",
          "\n  --mode MODE\n", "\n  --today YYYY-MM-DD\n", "\n  -V, --version\n",
          "\nExit status:\n  0  done\n  1  ", "\n  2  a usage error", "FellstridePPC.ini"},
         {}},
        {{"-h"}, {"Usage: fellstride-cli COMMAND", "\n  import [--file PATH]"}, {}},
        {{"help"}, {"Usage: fellstride-cli COMMAND"}, {}},
        {{"list", "--help"},
         {"Usage: fellstride-cli list [--file PATH]", "\n  --sort COLUMN[:desc]\n",
          "\nExit status:\n"},
         {"--mode", "\n  import"}},
        {{"summary", "--file", "log.dat", "-h"},
         {"Usage: fellstride-cli summary", "\n  --mode MODE\n", "equipment"},
         {"--sort"}},
        {{"help", "check"}, {"Usage: fellstride-cli check [--file PATH]\n"}, {"--set"}},
        // Help comes first, even where the command would fail.
        {{"import", "--help"}, {"Usage: fellstride-cli import", "FILE...\n", "GPX"}, {"--sort"}},
        {{"list", "--sort", "99", "--help"}, {"Usage: fellstride-cli list"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const CliResult result = sandbox.Run(c.args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, "");
        for (const std::string& text : c.shown) {
            EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
        }
        for (const std::string& text : c.notShown) {
            EXPECT_EQ(result.out.find(text), std::string::npos) << text << "\n" << result.out;
        }
    }
}

TEST_F(CliConventionsTest, VersionIsTheProgramsVersion) {
    for (const char* option : {"--version", "-V"}) {
        const CliResult result = sandbox.Run({option});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, "fellstride-cli " + ToUtf8(kVersionText) + "\n");
        EXPECT_EQ(result.err, "");
    }
}

// A full disk or a closed pipe must not pass for success.
TEST_F(CliConventionsTest, AFailedWriteOfTheOutputFailsTheRun) {
    const struct {
        Stdout output;
        std::string reason;
    } outputs[] = {
        {Stdout::DeviceFull, "No space left on device"},
        {Stdout::ClosedPipeIgnoring, "Broken pipe"},
    };
    const std::vector<std::vector<std::string>> runs = {
        {"list", "--file", "log.dat"},
        {"summary", "--file", "log.dat", "--mode", "overview"},
        {"check", "--file", "log.dat"},
        {"--help"},
        {"list", "--help"},
        {"--version"},
    };
    for (const auto& output : outputs) {
        for (const std::vector<std::string>& args : runs) {
            SCOPED_TRACE(output.reason + ": " + args.front());
            const CliResult result = sandbox.Run(args, output.output);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err,
                      "fellstride-cli: The output could not be written: " + output.reason + ".\n");
        }
    }
    // With SIGPIPE as the system sets it the signal ends the run, silently,
    // as it ends any program writing into "| head".
    const CliResult killed = sandbox.Run({"list", "--file", "log.dat"}, Stdout::ClosedPipe);
    EXPECT_EQ(killed.exitCode, 128 + SIGPIPE);
    EXPECT_EQ(killed.err, "");
}

TEST_F(CliConventionsTest, AFailedWriteKeepsTheStatusOfAFailedCommand) {
    const CliResult result = sandbox.Run(
        {"summary", "--file", "log.dat", "--set", "Statistics/StatCol3=12"}, Stdout::DeviceFull);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("The output could not be written"), std::string::npos) << result.err;
}

// Names in another encoding than UTF-8 (a Latin-1 "é" is byte 0xE9) are
// files like any other: they open, import, are created, and messages show
// them as given.
TEST_F(CliConventionsTest, FileNamesAreTakenAsTheirBytes) {
    const std::string log = "caf\xe9.dat";
    const std::string track = "r\xfcn.tcx";
    sandbox.WriteLog(sandbox.File(log), {{.date = {2003, 9, 5}}, {.date = {2003, 9, 6}}});
    WriteFile(
        sandbox.File(track),
        import::test::TcxText({import::test::TcxActivity{
            "Running", "2024-05-01T12:00:00Z", {{"2024-05-01T12:00:00Z", "1800", "5000", {}}}}}));

    const CliResult check = sandbox.Run({"check", "--file", log});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_TRUE(check.out.starts_with("records: 2\n")) << check.out;

    const CliResult imported = sandbox.Run({"import", "--file", log, track});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, track + ": imported 1 entry\n");
    EXPECT_TRUE(sandbox.Run({"check", "--file", log}).out.starts_with("records: 3\n"));

    const std::string created = "n\xe9u.dat";
    EXPECT_EQ(sandbox.Run({"import", "--file", created, track}).exitCode, 0);
    EXPECT_TRUE(sandbox.Run({"check", "--file", created}).out.starts_with("records: 1\n"));

    const CliResult missing = sandbox.Run({"list", "--file", "nix\xe9.dat"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "fellstride-cli: The data file \"nix\xe9.dat\" does not exist.\n");
}

// Taken for absent, such a file became a new log in its place.
TEST_F(CliConventionsTest, ImportLeavesAFileThatIsNoLogAloneWhateverItsName) {
    const std::string notes = "notiz\xe9.txt";
    WriteFile(sandbox.File(notes), "shopping list\n");
    const CliResult result = sandbox.Run({"import", "--file", notes, "run.tcx"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(ReadFile(sandbox.File(notes)), "shopping list\n");
}

// After "--" every argument is a file, even one that looks like an option.
TEST_F(CliConventionsTest, ImportTakesFilesAfterTheEndOfOptions) {
    WriteFile(sandbox.File("-h"), "not an activity\n");
    const CliResult result = sandbox.Run({"import", "--file", "log.dat", "--", "-h"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "-h: unreadable: not a GPX, TCX, FIT or CSV file\n");
}

} // namespace
} // namespace fellstride::test
