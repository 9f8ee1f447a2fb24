/*
 * Checks the "records" command against an independent reckoning. A hand-made log is written into a
 * sandbox, and the program runs once per case in kCases. Its CSV output must equal what
 * RecordsFromList works out from the same file, settings and activity. The pinned test guards that
 * comparison with exact text, and two more tests cover an empty log and an unknown activity. The
 * path is HandMadeEntries to CliSandbox::WriteLog, then CliSandbox::Run, then ParseCsv compared
 * with RecordsFromList.
 */
#include "CliRun.h"
#include "RecordsFromList.h"

#include <gtest/gtest.h>

namespace fellstride::test {
namespace {

// Bounds of the distance windows, equal paces on different days and on one
// day, entries without distance or duration, a deleted record that would
// hold every record, weeks across a month's end, two activities and two
// categories, stored out of date order.
std::vector<EntryValues> HandMadeEntries() {
    // Entries are numbered from 1 in this stored order, and the pinned output below refers to them
    // that way. For example, entry 7 is 1.61 km in 6 minutes, which is 360 / 1.61 ≈ 224 s, or
    // 3:43/km. Entries 15 and 16 repeat entries 11 and 9 exactly, and the pinned records name 11
    // and 9. Entry 12 is 42.19 km and entry 13 is 42.20 km, so only entry 13 stands as the
    // marathon.
    return {
        {.date = {2003, 9, 7}, .hundredths = 500, .km = true, .minutes = 25},
        {.date = {2003, 9, 1}, .hundredths = 525, .km = true, .minutes = 26, .seconds = 15},
        {.date = {2003, 9, 6}, .hundredths = 526, .km = true, .minutes = 20},
        {.date = {2003, 9, 6}, .hundredths = 311, .minutes = 26, .category = 1},
        {.date = {2003, 9, 6}, .hundredths = 310, .minutes = 15},
        {.date = {2003, 8, 31}, .hundredths = 100, .minutes = 6, .activity = 2},
        {.date = {2003, 8, 30}, .hundredths = 161, .km = true, .minutes = 6, .activity = 2},
        {.date = {2003, 8, 30}, .hundredths = 1050, .km = true, .hours = 1, .category = 1},
        {.date = {2003, 8, 29}, .hundredths = 1000, .km = true, .minutes = 55, .seconds = 43},
        {.date = {2003, 8, 29}, .hours = 3, .activity = 2},
        {.date = {2003, 10, 4}, .hundredths = 2625},
        {.date = {2002, 12, 31}, .hundredths = 4219, .km = true, .hours = 4},
        {.date = {2003, 1, 1}, .hundredths = 4220, .km = true, .hours = 4},
        {.date = {2004, 1, 2}, .hundredths = 9000, .km = true, .hours = 9, .deleted = true},
        {.date = {2003, 10, 4}, .hundredths = 2625},
        {.date = {2003, 8, 29}, .hundredths = 1000, .km = true, .minutes = 55, .seconds = 43},
    };
}

// One run of the command: each setting goes to the program as "--set", and an empty activity means
// no "--activity" option at all.
struct RecordsCase {
    std::vector<std::string> settings;
    std::string activity;
};

// Covers distance and date formats, three week starts, a category filter and an activity filter,
// each alone and combined with "--activity".
const RecordsCase kCases[] = {
    {{}, ""},
    {{"LogView/DistFmt=2", "LogView/DateFmt=2", "Statistics/WeekStarts=1"}, ""},
    {{"LogView/DistFmt=1", "LogView/DateFmt=1", "Statistics/WeekStarts=6"}, ""},
    {{"Statistics/DistFmt=1"}, "Bike"},
    {{"General/CategoryFilter=1"}, ""},
    {{"General/ActivityFilter=2", "Statistics/DistFmt=1"}, ""},
    {{"General/ActivityFilter=2"}, "Run"},
    {{}, "Run"},
};

// Builds the label that SCOPED_TRACE shows, so a failure names the case that produced it.
std::string Describe(const RecordsCase& c) {
    std::string text = "activity '" + c.activity + "'";
    for (const std::string& setting : c.settings) {
        text += " " + setting;
    }
    return text;
}

// Runs one case and compares its parsed CSV with the expected records. RecordsFromList receives
// the same file, settings and activity, so both sides see the same filters.
void ExpectRecordsAsListed(const CliSandbox& sandbox, const std::string& file,
                           const RecordsCase& c) {
    SCOPED_TRACE(Describe(c));
    std::vector<std::string> args{"records", "--file", file};
    for (const std::string& setting : c.settings) {
        args.insert(args.end(), {"--set", setting});
    }
    // An empty activity means the option is left out, which also covers the "--activity" name
    // given with no value that the usage tests reject.
    if (!c.activity.empty()) {
        args.insert(args.end(), {"--activity", c.activity});
    }
    const CliResult result = sandbox.Run(args);
    // A nonzero exit ends this case's checks here, and the output comparison is skipped because it
    // would only add noise.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ParseCsv(result.out), RecordsFromList(sandbox, file, c.settings, c.activity))
        << result.out;
}

// Writes the log once and then runs every case against the same file.
TEST(CliRecords, MatchTheRecordsWorkedOutFromTheList) {
    CliSandbox sandbox;
    sandbox.WriteLog(sandbox.File("log.dat"), HandMadeEntries());
    for (const RecordsCase& c : kCases) {
        ExpectRecordsAsListed(sandbox, "log.dat", c);
    }
}

// Pinned once, so that the check above cannot agree with a wrong program by
// sharing its mistake.
TEST(CliRecords, PrintTheHandMadeLogsRecords) {
    CliSandbox sandbox;
    sandbox.WriteLog(sandbox.File("log.dat"), HandMadeEntries());
    const CliResult result = sandbox.Run({"records", "--file", "log.dat"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The two duplicated 10/4 entries of 26.25 miles make both the biggest week (starting 9/28)
    // and the biggest month 52.5 miles. The duration tie at 4 hours goes to entry 12, dated
    // 12/31/2002. Week, month and year rows leave the Entry column empty.
    EXPECT_EQ(result.out, "Record,Value,Date,Entry\n"
                          "Longest distance,26.25 miles,10/4/2003,11\n"
                          "Longest duration,04:00:00,12/31/2002,12\n"
                          "Fastest 1 mile,03:43/km,8/30/2003,7\n"
                          "Fastest 5 km,05:00/km,9/1/2003,2\n"
                          "Fastest 10 km,05:34/km,8/29/2003,9\n"
                          "Fastest marathon,05:41/km,1/1/2003,13\n"
                          "Biggest week,52.5 miles,9/28/2003,\n"
                          "Biggest month,52.5 miles,10/1/2003,\n"
                          "Biggest year,115.52 miles,1/1/2003,\n");
}

// With no entries, only the header line is printed and the exit code stays 0.
TEST(CliRecords, EmptyLogPrintsTheHeaderOnly) {
    CliSandbox sandbox;
    sandbox.WriteLog(sandbox.File("empty.dat"), {});
    const CliResult result = sandbox.Run({"records", "--file", "empty.dat"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Record,Value,Date,Entry\n");
}

// Exit code 2 marks a usage error. The message lists the activity names held in the log, in the
// order shown.
TEST(CliRecords, UnknownActivityIsAUsageErrorNamingTheLogsActivities) {
    CliSandbox sandbox;
    sandbox.WriteLog(sandbox.File("log.dat"), HandMadeEntries());
    const CliResult result = sandbox.Run({"records", "--file", "log.dat", "--activity", "Swim"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "fellstride-cli: The activity \"Swim\" is not in the log's list of "
                          "activities (Run, Hike/Walk, Bike, Other).\n");
}

} // namespace
} // namespace fellstride::test
