/*
 * Tests the list, summary and check commands, and the usage errors, of the built command line.
 * Each test gets a fresh fixture sandbox whose SetUp writes a three-run log. Some tests write
 * further logs, a config file or raw bytes beside it. They cover visible columns and CSV quoting,
 * settings that last one run only, text conversion to UTF-8, the default data file, the summary
 * modes, equipment retirement, bad statistic kinds, cut, empty, junk, missing or special files,
 * and exit code 2 for usage errors.
 */
#include "CliRun.h"

#include "platform/core/Utf8.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fellstride::test {
namespace {

// Three runs, stored out of date order, one in the category "Hills" with
// notes that need quoting.
class CliTest : public ::testing::Test {
protected:
    // The runs are 5 miles on 9/5, 10 km on 9/1 in "Hills", and 30 minutes with no distance on
    // 9/7. They are stored as 9/5, 9/1, 9/7, so date order differs from stored order.
    void SetUp() override {
        sandbox.WriteLog(sandbox.File("log.dat"), {{.date = {2003, 9, 5},
                                                    .hundredths = 500,
                                                    .minutes = 40,
                                                    .location = u"Park",
                                                    .notes = u"easy"},
                                                   {.date = {2003, 9, 1},
                                                    .hundredths = 1000,
                                                    .km = true,
                                                    .minutes = 50,
                                                    .category = 1,
                                                    .location = u"Ridge",
                                                    .notes = u"hot, \"dry\"\r\nwindy"},
                                                   {.date = {2003, 9, 7}, .minutes = 30}});
    }

    // Shows only the Date, Distance, Notes and Category columns.
    static std::vector<std::string> FewColumns(std::vector<std::string> args) {
        // Slots 0 to 3 get these column ids and the remaining slots up to 15 get -1, which hides
        // them. Slot 16 and above are out of range, which is why "LogView/Col_17" is a usage error
        // below.
        const int ids[] = {1, 3, 6, 7};
        for (int slot = 0; slot < 16; ++slot) {
            args.push_back("--set");
            args.push_back("LogView/Col_" + std::to_string(slot) + "=" +
                           std::to_string(slot < 4 ? ids[slot] : -1));
        }
        return args;
    }

    CliSandbox sandbox;
};

// The 9/1 notes hold a comma, quotes and CRLF, so the field is quoted with its quotes doubled and
// the CRLF kept inside. The run without a distance prints "Unknown".
TEST_F(CliTest, ListPrintsTheVisibleColumnsInDateOrder) {
    const CliResult result = sandbox.Run(FewColumns({"list", "--file", "log.dat"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Date,Distance,Notes,Category\n"
                          "9/1/2003,10 km,\"hot, \"\"dry\"\"\r\nwindy\",Hills\n"
                          "9/5/2003,5 miles,easy,Untitled\n"
                          "9/7/2003,Unknown,,Untitled\n");
    EXPECT_EQ(result.err, "");
}

// DistFmt=2 shows the 5-mile run as 8.04 km and leaves the 10 km run as it is. The config file is
// never created, which shows that "--set" does not save.
TEST_F(CliTest, ListFollowsSettingsAndSortOnlyForThisRun) {
    const CliResult result = sandbox.Run(FewColumns(
        {"list", "--file", "log.dat", "--set", "LogView/DistFmt=2", "--sort", "3:desc"}));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Date,Distance,Notes,Category\n"
                          "9/1/2003,10 km,\"hot, \"\"dry\"\"\r\nwindy\",Hills\n"
                          "9/5/2003,8.04 km,easy,Untitled\n"
                          "9/7/2003,Unknown,,Untitled\n");
    EXPECT_FALSE(FileExists(sandbox.ConfigFile()));

    // CategoryFilter=1 keeps only the "Hills" run.
    const CliResult hills = sandbox.Run(FewColumns(
        {"list", "--file", "log.dat", "--set", "General/CategoryFilter=1", "--sort", "0"}));
    EXPECT_EQ(hills.out, "Date,Distance,Notes,Category\n"
                         "9/1/2003,10 km,\"hot, \"\"dry\"\"\r\nwindy\",Hills\n");
}

// Location and notes are stored as Windows-1252 bytes and written straight
// to UTF-8: letters beyond ASCII, the euro sign at byte 0x80, and quoting.
TEST_F(CliTest, ListWritesStoredTextAsUtf8) {
    // Slot 0 shows column 2 (Location) and slot 1 shows column 6 (Notes), and every other slot is
    // hidden.
    sandbox.WriteLog(sandbox.File("text.dat"),
                     {{.location = u"Caf\u00e9, Br\u00fccke", .notes = u"\u20ac5 \"fee\" \u00bd"}});
    std::vector<std::string> args = {"list", "--file", "text.dat"};
    for (int slot = 0; slot < 16; ++slot) {
        args.push_back("--set");
        args.push_back("LogView/Col_" + std::to_string(slot) + "=" +
                       (slot == 0   ? "2"
                        : slot == 1 ? "6"
                                    : "-1"));
    }
    const CliResult result = sandbox.Run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The literals are split after \xBC and \xAC because a hex escape would otherwise also swallow
    // the following hex digits "c" or "5". é, ü, € and ½ appear as their UTF-8 bytes.
    EXPECT_EQ(result.out, "Location,Notes\n"
                          "\"Caf\xC3\xA9, Br\xC3\xBC"
                          "cke\",\"\xE2\x82\xAC"
                          "5 \"\"fee\"\" \xC2\xBD\"\n");
}

// Without column settings, all fifteen columns of the log screen are shown. The 9/5 row gives 40
// minutes over 5 miles as 08:00/mile, and Entry 1 is its stored position.
TEST_F(CliTest, ListShowsTheDefaultColumnsOfTheLogScreen) {
    const CliResult result = sandbox.Run({"list", "--file", "log.dat"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string header = result.out.substr(0, result.out.find('\n'));
    EXPECT_EQ(header, "Date,Location,Distance,Duration,Pace,Activity,Notes,Category,Conditions,"
                      "Entry,Equipment,Event,Weight,Heartrate,Calories");
    EXPECT_NE(result.out.find("\n9/5/2003,Park,5 miles,40:00,08:00/mile,Run,easy,Untitled,"
                              "Clear and Hot,1,,,Unknown,Unknown,Unknown\n"),
              std::string::npos)
        << result.out;
}

// No "--file" is given, so the log is read from Fellstride.dat in the data folder. Hiding slot 1
// (Location) makes the header begin "Date,Dist".
TEST_F(CliTest, DataFileSettingIsReadFromTheUserDataFolder) {
    sandbox.WriteLog(sandbox.DataFolder() + "/Fellstride.dat",
                     {{.date = {2004, 2, 29}, .hundredths = 100}});
    const CliResult fromDefault = sandbox.Run({"list", "--set", "LogView/Col_1=-1"});
    EXPECT_EQ(fromDefault.exitCode, 0) << fromDefault.err;
    EXPECT_EQ(fromDefault.out.substr(0, 9), "Date,Dist");
    EXPECT_NE(fromDefault.out.find("\n2/29/2004,"), std::string::npos);

    // The second run names the fixture's log by its absolute sandbox path and finds its three
    // records.
    const CliResult fromSetting = sandbox.Run({"check", "--file", sandbox.File("log.dat")});
    EXPECT_EQ(fromSetting.exitCode, 0);
    EXPECT_EQ(fromSetting.out.substr(0, 11), "records: 3\n");
}

// With today as 9/7, this week holds only the 9/7 run. The week before holds 10 km (6.21 miles)
// plus 5 miles, giving 11.21 miles in 90 minutes, or 45:00 and 08:02/mile on average.
TEST_F(CliTest, SummaryPrintsTheChosenTimeFrame) {
    const CliResult weekly = sandbox.Run({"summary", "--file", "log.dat", "--today", "2003-09-07"});
    EXPECT_EQ(weekly.exitCode, 0) << weekly.err;
    EXPECT_EQ(weekly.out,
              "Time Period,Count,Distance,Total Duration,Ave Distance,Ave Time,Ave Pace,Calories,"
              "Ave Weight\n"
              "This week,1,0.00 miles,30:00,0.00miles,30:00,Unknown/mile,0.00,0.0\n"
              "8/31 - 9/6,2,11.21 miles,01:30:00,5.61miles,45:00,08:02/mile,0.00,0.0\n");

    // StatCol3=1 and StatCol4=2 put Count in two columns. The total of 18.05 km averages to 9.02
    // km over the two runs with a distance, while 120 minutes averages to 40:00 over all three.
    const CliResult overview =
        sandbox.Run({"summary", "--file", "log.dat", "--today", "2003-09-07", "--mode", "overview",
                     "--set", "Statistics/StatCol3=1", "--set", "Statistics/DistFmt=1", "--set",
                     "Statistics/StatCol4=2"});
    EXPECT_EQ(overview.exitCode, 0) << overview.err;
    const std::string start = "Time Period,Count,Count,Distance,Ave Distance,Ave Time,Ave Pace,"
                              "Calories,Ave Weight\nThis week,1,1,0.00 km,";
    EXPECT_EQ(overview.out.substr(0, start.size()), start);
    EXPECT_NE(overview.out.find("\nTotal,3,3,18.05 km,9.02km,40:00,"), std::string::npos)
        << overview.out;
}

// Shoes carry 8 km and 5 km, which is 13 km in 70 minutes and passes the 12.5 km retirement set in
// the config file. The spare item is never used, and its name needs CSV quoting.
TEST_F(CliTest, SummaryEquipmentPrintsOneRowPerItemWithItsRetirement) {
    TestLog log(FromUtf8(sandbox.File("gear.dat")));
    log.AppInfo().AddEquipment(u"Road shoes");
    log.AppInfo().AddEquipment(u"Spare, \"old\"");
    log.Add(
        {.date = {2003, 9, 5}, .hundredths = 800, .km = true, .minutes = 40, .equipmentSlot = 0});
    log.Add(
        {.date = {2003, 8, 2}, .hundredths = 500, .km = true, .minutes = 30, .equipmentSlot = 0});
    log.Add({.date = {2003, 9, 6}, .hundredths = 900, .category = 1});
    ASSERT_EQ(log.Save(), 0);
    const int shoesId = log.AppInfo().equipmentIds[0];
    // The constructor makes only the config folder itself, not the program's folder inside it.
    std::filesystem::create_directories(std::filesystem::path(sandbox.ConfigFile()).parent_path());
    WriteFile(sandbox.ConfigFile(), "[Equipment]\nRetireKm_" + std::to_string(shoesId) + "=12.5\n");

    const CliResult result = sandbox.Run(
        {"summary", "--file", "gear.dat", "--mode", "equipment", "--set", "Statistics/DistFmt=1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Equipment,Count,Distance,Total Duration,First Used,Last Used,Retire At\n"
                          "Road shoes,2,13.00 km,01:10:00,8/2/2003,9/5/2003,12.50 km (past)\n"
                          "\"Spare, \"\"old\"\"\",0,0.00 km,00:00,,,\n");
    EXPECT_EQ(result.err, "");

    const CliResult filtered = sandbox.Run({"summary", "--file", "gear.dat", "--mode", "equipment",
                                            "--set", "General/EquipmentFilter=1"});
    EXPECT_EQ(filtered.exitCode, 0) << filtered.err;
    // Under the filter, shoes count no runs, and the 12.5 km limit is shown in the default miles
    // as 7.77.
    EXPECT_NE(filtered.out.find("\nRoad shoes,0,0.00 miles,00:00,,,7.77 miles (past)\n"),
              std::string::npos)
        << filtered.out;
}

// Once per bad setting, naming it, not once per row.
TEST_F(CliTest, UnknownStatisticKindIsReportedOnce) {
    // The bad kinds still give exit code 2. The rows are printed with the remaining Count column,
    // and each bad setting is named once.
    const CliResult result =
        sandbox.Run({"summary", "--file", "log.dat", "--today", "2003-09-07", "--set",
                     "Statistics/StatCol3=12", "--set", "Statistics/StatCol5=-2"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "Time Period,Count\nThis week,1\n8/31 - 9/6,2\n");
    EXPECT_EQ(result.err, "fellstride-cli: Unhandled statistic type! Statistics/StatCol3=12 "
                          "names no statistic.\n"
                          "fellstride-cli: Unhandled statistic type! Statistics/StatCol5=-2 "
                          "names no statistic.\n");
}

TEST_F(CliTest, UnknownStatisticKindIsAUsageErrorWithOrWithoutRows) {
    // The first run prints no row (the log is empty under this filter), the
    // second prints rows; the last position is the one that holds the kind.
    for (const char* filter : {"General/CategoryFilter=9", "General/CategoryFilter=-1"}) {
        SCOPED_TRACE(filter);
        const CliResult result =
            sandbox.Run({"summary", "--file", "log.dat", "--today", "2003-09-07", "--set",
                         "Statistics/StatCol9=77", "--set", filter});
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_NE(result.err.find("Unhandled statistic type!"), std::string::npos);
    }
}

// A file cut short and a file that is not a log both exit with 1, and the message carries the
// store's result code.
TEST_F(CliTest, CheckReportsTheFileAndItsFailures) {
    const CliResult good = sandbox.Run({"check", "--file", "log.dat"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.out, "records: 3\ncategory 0: Untitled\ncategory 1: Hills\n"
                        "program block: present\n");

    std::string bytes = ReadFile(sandbox.File("log.dat"));
    WriteFile(sandbox.File("cut.dat"), bytes.substr(0, bytes.size() - 30));
    const CliResult cut = sandbox.Run({"check", "--file", "cut.dat"});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.err.find("could not be read completely (store result 43"), std::string::npos)
        << cut.err;

    WriteFile(sandbox.File("junk.dat"), "not a log at all");
    const CliResult junk = sandbox.Run({"list", "--file", "junk.dat"});
    EXPECT_EQ(junk.exitCode, 1);
    EXPECT_NE(junk.err.find("(store result 4380: the file's header could not be read)."),
              std::string::npos)
        << junk.err;
}

// The window opens these as a log with the default block; the command line
// refused them with "store result 4366". They are never written.
TEST_F(CliTest, EmptyFileAndFileWithoutProgramBlockAreLogsWithTheDefaultBlock) {
    // The first 84 bytes of a real log are the starting point, and the last 12 of them are zeroed.
    // The file is compared byte for byte after all three commands, so reading it must not write
    // it.
    std::string headerOnly = ReadFile(sandbox.File("log.dat")).substr(0, 84);
    // No records, no program block, no sort block.
    headerOnly.replace(72, 12, 12, '\0');
    WriteFile(sandbox.File("header.dat"), headerOnly);
    WriteFile(sandbox.File("empty.dat"), "");
    for (const char* file : {"empty.dat", "header.dat"}) {
        SCOPED_TRACE(file);
        const std::string before = ReadFile(sandbox.File(file));
        const CliResult check = sandbox.Run({"check", "--file", file});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_EQ(check.out, "records: 0\ncategory 0: Untitled\n"
                             "program block: missing; the defaults of a new log are shown\n");
        const CliResult list = sandbox.Run(FewColumns({"list", "--file", file}));
        EXPECT_EQ(list.exitCode, 0) << list.err;
        EXPECT_EQ(list.out, "Date,Distance,Notes,Category\n");
        const CliResult summary =
            sandbox.Run({"summary", "--file", file, "--today", "2003-09-07", "--mode", "overview"});
        EXPECT_EQ(summary.exitCode, 0) << summary.err;
        EXPECT_EQ(summary.out.rfind("Time Period,Count,", 0), 0u) << summary.out;
        EXPECT_EQ(ReadFile(sandbox.File(file)), before);
    }
}

// For each command, a missing file gives exit code 1 and no output, and the file is not created.
// "check" without "--file" also fails and does not create the default data file.
TEST_F(CliTest, MissingFileIsAMessageAndNeverANewLog) {
    for (const char* command : {"list", "summary", "check"}) {
        const CliResult result = sandbox.Run({command, "--file", "absent.dat"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "fellstride-cli: The data file \"absent.dat\" does not exist.\n");
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(FileExists(sandbox.File("absent.dat")));
    EXPECT_EQ(sandbox.Run({"check"}).exitCode, 1);
    EXPECT_FALSE(FileExists(sandbox.DataFolder() + "/Fellstride.dat"));
}

// A pipe would hold a reader until something writes into it.
TEST_F(CliTest, PipeOrDeviceIsRefusedAtOnceByName) {
    // Without this refusal, reading the FIFO would block, because nothing writes into it.
    ASSERT_EQ(::mkfifo(sandbox.File("pipe.dat").c_str(), 0600), 0);
    const CliResult pipe = sandbox.Run({"check", "--file", "pipe.dat"});
    EXPECT_EQ(pipe.exitCode, 1);
    EXPECT_EQ(pipe.err, "fellstride-cli: \"pipe.dat\" is a named pipe, not a data file.\n");

    // Device files are refused by their kind before any read.
    const CliResult device = sandbox.Run({"list", "--file", "/dev/zero"});
    EXPECT_EQ(device.exitCode, 1);
    EXPECT_EQ(device.err,
              "fellstride-cli: \"/dev/zero\" is a character device, not a data file.\n");
}

// Each case must exit with 2, print its message on stderr with the program's name first, and write
// nothing to stdout.
TEST_F(CliTest, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"export"},
        {"list", "--mode", "weekly"},
        {"list", "--verbose"},
        {"list", "--file"},
        {"list", "--sort", "16"},
        {"list", "--sort", "3:down"},
        {"list", "--set", "LogView/Col_17=1"},
        {"list", "--set", "LogView/DistFmt"},
        {"list", "--set", "Nowhere/Key=1"},
        {"summary", "--mode", "daily"},
        {"summary", "--today", "2003-02-29"},
        {"summary", "--today", "yesterday"},
        {"check", "--set", "LogView/DistFmt=1"},
        {"check", "--sort", "1"},
        {"list", "-x"},
        {"list", "log.dat"},
        {"list", "--", "log.dat"},
        {"help", "export"},
        {"--version", "list"},
        {"--file", "log.dat", "list"},
        {"list", "--activity", "Run"},
        {"records", "--sort", "1"},
        {"records", "--activity"},
    };
    for (const std::vector<std::string>& args : cases) {
        const CliResult result = sandbox.Run(args);
        // The last argument labels a failure, and the empty case has no argument to show.
        EXPECT_EQ(result.exitCode, 2) << (args.empty() ? "" : args.back());
        // rfind with position 0 checks only for a match at the start, so this is a starts-with
        // test.
        EXPECT_EQ(result.err.rfind("fellstride-cli: ", 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
} // namespace fellstride::test
