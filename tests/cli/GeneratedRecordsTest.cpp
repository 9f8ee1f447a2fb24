/*
 * Checks the CLI's `records` command against records worked out separately from its `list`
 * command, over logs made by the benchmark generator. Each case runs `records` with its settings
 * and optional activity, parses the CSV output and compares it row for row with what
 * RecordsFromList derives for the same file, settings and activity. The log file is written into
 * the sandbox the first time an entry count and seed appear, and later cases with the same pair
 * reuse it.
 */
#include "CliRun.h"
#include "RecordsFromList.h"

#include "bench/LogGenerator.h"

#include <gtest/gtest.h>

namespace fellstride::test {
namespace {

struct GeneratedCase {
    int entries;
    unsigned seed;
    std::vector<std::string> settings;
    std::string activity;
};

// Logs of the benchmark's generator: ten years of all activities in both
// units, under each kind of filter, with the display settings varied.
const GeneratedCase kCases[] = {
    {300, 1, {}, ""},
    {300, 1, {"Statistics/WeekStarts=3", "LogView/DateFmt=2"}, "Swim"},
    {2500, 7, {"LogView/DistFmt=2", "Statistics/WeekStarts=1"}, ""},
    {2500, 7, {"General/CategoryFilter=2", "LogView/DistFmt=1"}, "Run"},
    {2500, 7, {"General/EquipmentFilter=3", "Statistics/DistFmt=1"}, ""},
    {2500, 7, {"General/EventFilter=1", "LogView/DateFmt=1"}, "Bike"},
    {6000, 20261216, {"General/ActivityFilter=4"}, ""},
    {6000, 20261216, {"Statistics/WeekStarts=6", "Statistics/DistFmt=1"}, "Skate"},
};

TEST(GeneratedRecords, MatchTheRecordsWorkedOutFromTheList) {
    CliSandbox sandbox;
    for (const GeneratedCase& c : kCases) {
        const std::string file =
            "log-" + std::to_string(c.entries) + "-" + std::to_string(c.seed) + ".dat";
        // Cases with the same entries and seed share a file name, so for example the second 300/1
        // case reads the log-300-1.dat the first case wrote, with no second generation.
        if (!FileExists(sandbox.File(file))) {
            ASSERT_EQ(
                bench::WriteLogFile(sandbox.File(file), bench::GenerateEntries(c.entries, c.seed)),
                0);
        }
        // The trace names the file, the activity and every setting, so a failing comparison shows
        // which of the cases inside the single loop it came from.
        std::string trace = file + " activity '" + c.activity + "'";
        std::vector<std::string> args{"records", "--file", file};
        for (const std::string& setting : c.settings) {
            args.insert(args.end(), {"--set", setting});
            trace += " " + setting;
        }
        if (!c.activity.empty()) {
            args.insert(args.end(), {"--activity", c.activity});
        }
        SCOPED_TRACE(trace);
        const CliResult result = sandbox.Run(args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const CsvRows expected = RecordsFromList(sandbox, file, c.settings, c.activity);
        // More than five rows means the header plus several records, so a filter that matches
        // almost nothing cannot let two near-empty tables compare equal.
        EXPECT_GT(expected.size(), 5u);
        EXPECT_EQ(ParseCsv(result.out), expected) << result.out;
    }
}

} // namespace
} // namespace fellstride::test
