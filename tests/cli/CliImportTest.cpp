// "fellstride-cli import": each outcome with its line and exit status, the
// program's lock, a new log, the table of situations the window meets too,
// and the CSV round trip through list and import.

#include "CliRun.h"

#include "model/LogDocument.h"
#include "platform/core/LogFileLock.h"
#include "platform/core/Utf8.h"
#include "tests/import/TrackFixtures.h"
#include "tests/support/LogSituations.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fellstride::test {
namespace {

using fellstride::import::test::kMay1Noon;
using fellstride::import::test::TcxActivity;
using fellstride::import::test::TcxText;

std::string OneRunTcx(const std::string& metres,
                      const std::string& start = "2024-05-01T12:00:00Z") {
    // The start defaults to noon on 1 May 2024. Files built with the same start and metres
    // therefore describe the same activity.
    return TcxText({TcxActivity{"Running", start, {{start, "1800", metres, {140, 150}}}}});
}

// Each test starts from log.dat holding one entry, so its check reports "records: 1" until an
// import adds to it.
class CliImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.WriteLog(sandbox.File("log.dat"), {{.date = {2003, 9, 5}, .minutes = 40}});
        WriteFile(sandbox.File("run.tcx"), OneRunTcx("5000"));
        // This activity starts three hours after run.tcx and covers other metres, so it is not a
        // duplicate of run.tcx.
        WriteFile(sandbox.File("ride.tcx"), OneRunTcx("20000", "2024-05-01T15:00:00Z"));
        WriteFile(sandbox.File("junk.txt"), "nothing to see here\n");
    }

    // The first line of the check output, for example "records: 2".
    std::string Records(const std::string& log) const {
        const CliResult check = sandbox.Run({"check", "--file", log});
        return check.out.substr(0, check.out.find('\n'));
    }

    CliSandbox sandbox;
};

// The cases run in turn against the same log.dat, so later cases see the entries that earlier ones
// added. Case one adds run.tcx and brings the log to 2 entries. Case two finds run.tcx already
// present and adds ride.tcx, bringing it to 3. Case three fails on junk.txt, so it exits 1 even
// though run.tcx is only a duplicate, and the count stays 3.
TEST_F(CliImportTest, PrintsOneLineAFileAndExitsByTheWorstOutcome) {
    struct Case {
        std::vector<std::string> files;
        int exitCode;
        std::string out;
        std::string records;
    };
    const Case cases[] = {
        {{"run.tcx"}, 0, "run.tcx: imported 1 entry\n", "records: 2"},
        {{"run.tcx", "ride.tcx"},
         0,
         "run.tcx: duplicate\nride.tcx: imported 1 entry\n",
         "records: 3"},
        {{"junk.txt", "run.tcx"},
         1,
         "junk.txt: unreadable: not a GPX, TCX, FIT or CSV file\nrun.tcx: duplicate\n",
         "records: 3"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"import", "--file", "log.dat"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const CliResult result = sandbox.Run(args);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(Records("log.dat"), c.records);
    }
    // A file that does not exist counts as unreadable, not as a usage error.
    const CliResult missing = sandbox.Run({"import", "--file", "log.dat", "gone.gpx"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.starts_with("gone.gpx: unreadable: ")) << missing.out;
}

// Import with no file given, and import with --sort, which it does not take, are both usage errors
// with exit status 2. The log must stay byte for byte as it was.
TEST_F(CliImportTest, UsageErrorsWriteNothing) {
    const std::string before = ReadFile(sandbox.File("log.dat"));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"import", "--file", "log.dat"}, {"import", "--sort", "1", "run.tcx"}}) {
        const CliResult result = sandbox.Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("Usage:"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(sandbox.File("log.dat")), before);
}

TEST_F(CliImportTest, RefusesWhileTheProgramHoldsTheLog) {
    const std::string before = ReadFile(sandbox.File("log.dat"));
    {
        // The lock is taken in this process and ends with the inner scope. That is why the same
        // import succeeds after the closing brace.
        LogFileLock held(sandbox.File("log.dat"));
        ASSERT_EQ(held.TryTake(), LogFileLock::State::Taken);
        const CliResult result = sandbox.Run({"import", "--file", "log.dat", "run.tcx"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("is open in the program"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // A refused import neither writes to the log nor prints an outcome line.
        EXPECT_EQ(ReadFile(sandbox.File("log.dat")), before);
    }
    EXPECT_EQ(sandbox.Run({"import", "--file", "log.dat", "run.tcx"}).exitCode, 0);
}

TEST_F(CliImportTest, CreatesAMissingLogAsTheProgramsFirstSave) {
    // Without --file: the "DataFile" setting's default, in the data folder.
    const CliResult result = sandbox.Run({"import", "run.tcx"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string created = sandbox.DataFolder() + "/Fellstride.dat";
    ASSERT_TRUE(FileExists(created));
    EXPECT_EQ(Records(created), "records: 1");
    const CliResult check = sandbox.Run({"check", "--file", created});
    // The new log has category 0 named Untitled and a program block.
    EXPECT_NE(check.out.find("category 0: Untitled\n"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("program block: present"), std::string::npos);
}

// The window keeps such a file aside before its first save; the import
// refused it. It now keeps it aside the same way and goes on.
TEST_F(CliImportTest, KeepsAFileThatIsNoLogAsideAsTheWindowDoes) {
    // The file exists but is not a log. The import keeps it aside, writes a new log in its place,
    // and still exits 0, reporting the kept copy only as a note on standard error.
    WriteFile(sandbox.File("notes.dat"), "shopping list\n");
    const CliResult result = sandbox.Run({"import", "--file", "notes.dat", "run.tcx"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "run.tcx: imported 1 entry\n");
    EXPECT_NE(result.err.find("fellstride-cli: note: The data file \"notes.dat\" exists but "
                              "could not be read as a log."),
              std::string::npos)
        << result.err;
    EXPECT_EQ(Records("notes.dat"), "records: 1");
    // Exactly one copy beside notes.dat, named with "unreadable", holds the old bytes.
    const std::vector<std::string> kept = CopiesBeside(sandbox.File("notes.dat"), "unreadable");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), "shopping list\n");
    // The message names the copy by its file name only, the part after the last '/'.
    EXPECT_NE(result.err.find("the original has been kept as:\n\"" +
                              kept[0].substr(kept[0].rfind('/') + 1)),
              std::string::npos)
        << result.err;
}

// The table the session and the window run too. The import decides where the
// window asks: a lock held here or elsewhere refuses.
TEST_F(CliImportTest, EverySituationEndsAsTheTableSays) {
    // Each situation gets its own numbered folder, so one situation's files cannot affect another.
    int number = 0;
    for (const LogSituation& situation : LogSituations()) {
        // The import opens, imports and saves in one run: nothing can change
        // the file in between on cue.
        if (situation.meanwhile) {
            continue;
        }
        SCOPED_TRACE(situation.name);
        const std::string folder = sandbox.File("situation-" + std::to_string(++number));
        std::filesystem::create_directory(folder);
        const std::string log = folder + "/log.dat";
        // Holding the returned pointer keeps whatever prepare handed back alive until this pass of
        // the loop ends.
        const std::shared_ptr<void> kept = situation.prepare(log);
        // Taken before the import, so that ExpectWhatIsLeft can compare the file against its state
        // before the import.
        const std::string before = Snapshot(log);
        const CliResult result = sandbox.Run({"import", "--file", log, "run.tcx"});
        // A negative entriesAfter marks a situation in which the import must fail.
        EXPECT_EQ(result.exitCode, situation.entriesAfter < 0 ? 1 : 0) << result.err;
        // An empty phrase is found in any string, so a situation with nothing to say passes this
        // check trivially. The next check covers that case.
        for (const char* phrase : {situation.importSays, situation.savedTold}) {
            EXPECT_NE(result.err.find(phrase), std::string::npos) << phrase << "\n" << result.err;
        }
        // When both phrases are empty, standard error must be empty as well.
        if (*situation.importSays == '\0' && *situation.savedTold == '\0') {
            EXPECT_EQ(result.err, "");
        }
        ExpectWhatIsLeft(situation, log, before);
    }
}

// Drops the column named title from every line of a CSV without quoted line breaks.
std::string WithoutColumn(const std::string& csv, const std::string& title) {
    // The first pass reads only the header line to find the column's index.
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::size_t index = 0;
    // Each pass of the loop compares the title between start and the next comma, then moves start
    // past that comma. With the header "Date,Entry,Km" and the title Entry, the index ends at 1.
    for (std::size_t start = 0; line.substr(start, line.find(',', start) - start) != title;
         start = line.find(',', start) + 1) {
        ++index;
    }
    std::string out;
    // A fresh stream from the start, so the header line is rewritten too.
    lines = std::istringstream(csv);
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            fields.push_back(cell);
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i != index) {
                // Remaining fields are joined with ';' after each one, so "a,b,c" without column 1
                // becomes "a;c;".
                out += fields[i] + ";";
            }
        }
        out += '\n';
    }
    return out;
}

TEST_F(CliImportTest, CsvRoundTripsThroughAnEmptyLog) {
    {
        // The braces end the TestLog before any command line run reads full.dat.
        TestLog log(FromUtf8(sandbox.File("full.dat")));
        log.AddCategory(1, u"Hills");
        const int shoes = log.AppInfo().AddEquipment(u"Trail shoes");
        const int race = log.AppInfo().AddEvent(u"Spring 10K");
        // The first free slot of a new log, so that both logs rate it alike.
        log.AppInfo().SetActivityName(4, u"Rowing");
        // The first entry sets almost every field, so the round trip checks each column.
        log.Add({.date = {2003, 9, 1},
                 .hundredths = 1000,
                 .km = true,
                 .minutes = 50,
                 .weight = 150,
                 .activity = 4,
                 .category = 1,
                 .location = u"Ridge",
                 .notes = u"hot and dry",
                 .userField = u"x",
                 .heartRate = 150,
                 .conditions = 2,
                 .equipmentSlot = shoes,
                 .eventSlot = race});
        // Days 1, 3 and 5 of September are all 12 or less, so each of these dates fits either
        // order of day and month. That ambiguity is what the import's remark below reports.
        log.Add({.date = {2003, 9, 5}, .hundredths = 512, .hours = 1, .seconds = 7});
        log.Add({.date = {2003, 9, 3}, .hundredths = 300, .activity = 2, .location = u"Park"});
        ASSERT_EQ(log.Save(), 0);
    }
    const CliResult first = sandbox.Run({"list", "--file", "full.dat"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    WriteFile(sandbox.File("export.csv"), first.out);

    // empty.dat does not exist yet, so this import creates it.
    const CliResult imported = sandbox.Run({"import", "--file", "empty.dat", "export.csv"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    // Its dates read either way: the date format setting decides, and says so.
    EXPECT_EQ(imported.out, "export.csv: imported 3 entries (dates that read either way were "
                            "taken month first, as the date format setting is)\n");
    const CliResult second = sandbox.Run({"list", "--file", "empty.dat"});
    // All columns but Entry must match between the two listings.
    EXPECT_EQ(WithoutColumn(second.out, "Entry"), WithoutColumn(first.out, "Entry"));

    // The same file again adds nothing.
    const CliResult again = sandbox.Run({"import", "--file", "empty.dat", "export.csv"});
    EXPECT_EQ(again.out, "export.csv: duplicate (dates that read either way were taken month "
                         "first, as the date format setting is)\n");

    // The export form reads back under another date format, every field.
    const CliResult exported = sandbox.Run({"list", "--file", "full.dat", "--form", "export"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(exported.out.starts_with("Date,Category,")) << exported.out;
    WriteFile(sandbox.File("every-field.csv"), exported.out);
    // Under LogView/DateFmt=1 the export form imports without the remark about ambiguous dates.
    // Listing the new log in the same form must then reproduce the export exactly, the Entry
    // column included.
    const CliResult dayFirst = sandbox.Run(
        {"import", "--file", "other.dat", "--set", "LogView/DateFmt=1", "every-field.csv"});
    EXPECT_EQ(dayFirst.out, "every-field.csv: imported 3 entries\n") << dayFirst.err;
    EXPECT_EQ(sandbox.Run({"list", "--file", "other.dat", "--form", "export"}).out, exported.out);
}

TEST_F(CliImportTest, ReportsCsvLinesThatAddNothing) {
    WriteFile(sandbox.File("rows.csv"), "Date,Distance,Duration,Mood\n"
                                        "9/1/2003,10 km,50:00,fine\n"
                                        "31/31/2003,1 km,5:00,fine\n");
    const CliResult result = sandbox.Run({"import", "--file", "log.dat", "rows.csv"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("rows.csv: imported 1 entry"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("rows.csv: line 1: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("rows.csv: line 3: "), std::string::npos) << result.out;
}

TEST_F(CliImportTest, FullLogIsNamedAsTheReasonWithoutALineNumber) {
    // The log is filled to LogDocument::kMaxEntries entries, each with one minute, so any new
    // entry is refused.
    const std::vector<EntryValues> full(LogDocument::kMaxEntries, {.minutes = 1});
    sandbox.WriteLog(sandbox.File("full.dat"), full);
    const CliResult result = sandbox.Run({"import", "--file", "full.dat", "run.tcx"});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // The reason appears on the file's line with no line number, and with 32,768 written using a
    // thousands separator.
    EXPECT_EQ(result.out, "run.tcx: unreadable: the log is full: it holds 32,768 entries, the most "
                          "a log can hold\n");
}

// The helper is found beside fellstride-cli or, installed, in
// ../libexec/fellstride/; anywhere else import says it is missing.
TEST_F(CliImportTest, FindsTheImportHelperOnlyWhereItIsInstalled) {
    namespace fs = std::filesystem;
    // The folder mimics an installed tree, with bin and libexec/fellstride under it.
    const fs::path installed = sandbox.File("usr");
    fs::create_directories(installed / "bin");
    fs::create_directories(installed / "libexec/fellstride");
    fs::copy_file(FELLSTRIDE_CLI, installed / "bin/fellstride-cli");
    // A helper in any other place near it is never used.
    fs::copy_file(FELLSTRIDE_IMPORT, installed / "fellstride-import");
    const std::string cli = (installed / "bin/fellstride-cli").string();

    const CliResult missing = sandbox.RunProgram(cli, {"import", "--file", "log.dat", "run.tcx"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("fellstride-cli: The import helper fellstride-import is not "
                               "installed"),
              std::string::npos)
        << missing.err;
    // Without the helper, the log keeps its single entry.
    EXPECT_EQ(Records("log.dat"), "records: 1");

    // Once the helper sits in libexec/fellstride, the same command imports.
    fs::copy_file(FELLSTRIDE_IMPORT, installed / "libexec/fellstride/fellstride-import");
    const CliResult found = sandbox.RunProgram(cli, {"import", "--file", "log.dat", "run.tcx"});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "run.tcx: imported 1 entry\n");
    EXPECT_EQ(Records("log.dat"), "records: 2");
}

// An imported run of about 2.5 km at 5:00 per km: a point every 500 m.
std::string EvenRunGpx() {
    fellstride::import::test::GpxTrack track{"Park", "running", {}};
    // Six points, 150 seconds apart, give five gaps. Point 5 is at 750 seconds, written as
    // 12:12:30.
    for (int point = 0; point < 6; ++point) {
        const int seconds = point * 150;
        char time[32];
        std::snprintf(time, sizeof time, "2024-05-02T12:%02d:%02dZ", seconds / 60, seconds % 60);
        // The coordinate steps by 0.0045 each point. std::to_string writes it with six decimals,
        // such as "0.009000".
        track.points.push_back({"0", std::to_string(point * 0.0045), time, 150});
    }
    return fellstride::import::test::GpxText({track});
}

TEST_F(CliImportTest, SplitsComeFromTheKeptTrack) {
    WriteFile(sandbox.File("even.gpx"), EvenRunGpx());
    // The fixture's log holds one entry, so the imported run becomes entry 2.
    ASSERT_EQ(sandbox.Run({"import", "--file", "log.dat", "even.gpx"}).exitCode, 0);
    const CliResult perKm =
        sandbox.Run({"splits", "--file", "log.dat", "--entry", "2", "--per", "km"});
    EXPECT_EQ(perKm.exitCode, 0) << perKm.err;
    // The 2.5 km split per km gives two full kilometres and a last half kilometre, all at the same
    // pace.
    EXPECT_EQ(perKm.out, "Split,Distance,Time,Pace,Heartrate\n"
                         "1,1.00,5:00,5:00,150\n"
                         "2,1.00,5:00,5:00,150\n"
                         "3,0.50,2:30,5:00,150\n");
    // Without --per, as the Log Screen shows the entry: in miles here.
    for (const std::vector<std::string>& per :
         {std::vector<std::string>{"--per", "mile"}, std::vector<std::string>{}}) {
        std::vector<std::string> args{"splits", "--file", "log.dat", "--entry", "2"};
        args.insert(args.end(), per.begin(), per.end());
        EXPECT_EQ(sandbox.Run(args).out, "Split,Distance,Time,Pace,Heartrate\n"
                                         "1,1.00,8:02,8:02,150\n"
                                         "2,0.55,4:28,8:02,150\n");
    }

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // Entry 1 was written directly rather than imported, so it has no track. Entry 3 is past the
    // end of the log. A bad entry number, an unknown unit or a missing --entry is a usage error
    // with status 2. None of these cases prints anything on standard output.
    const Case cases[] = {
        {{"--entry", "1"},
         1,
         "Entry 1 has no kept track: it was not imported from a GPX, TCX or FIT file.\n"},
        {{"--entry", "3"}, 1, "Entry 3 is not in the log.\n"},
        {{"--entry", "0"}, 2, "The entry \"0\" is not an entry number of 1 or more.\n"},
        {{"--entry", "2", "--per", "furlong"}, 2, "The unit \"furlong\" is not km or mile.\n"},
        {{}, 2, "The entry to split was not given (--entry N).\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"splits", "--file", "log.dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = sandbox.Run(args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.err;
        EXPECT_TRUE(result.err.find(c.err) != std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // With the log.dat.workouts folder removed, entry 2 no longer has a kept track, so splits
    // fails for it.
    std::filesystem::remove_all(sandbox.File("log.dat.workouts"));
    const CliResult gone = sandbox.Run({"splits", "--file", "log.dat", "--entry", "2"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_NE(gone.err.find("Entry 2 has no kept track"), std::string::npos) << gone.err;
}

} // namespace
} // namespace fellstride::test
