// One import of several files: opening, the kind of file, and the duplicate
// rule across the log and the files of one session.

#include "import/ImportSession.h"
#include "import/DuplicateIndex.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "tests/import/FitEncoder.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fellstride::import {
namespace {

using namespace test;
using Outcome = FileImport::Outcome;

// Each test gets its own temporary folder, removed afterwards, and a session built over the
// default app info and fresh prefs. Members start in declaration order, so m_appInfo and m_prefs
// must stay above m_session, which is built from them.
class ImportSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX part of the buffer in place, so after the call pattern names
        // the folder it made. A failed ASSERT in SetUp keeps the test body from running.
        std::string pattern = (std::filesystem::temp_directory_path() / "import-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is whole before its path is returned. Binary mode keeps FIT bytes and line ends as
    // given.
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path m_dir;
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
    DisplayPrefs m_prefs;
    ImportSession m_session{m_appInfo, m_prefs};
};

// One track of two points on the equator, 0.01 degree of longitude or about 1.11 km apart, six
// minutes between them, the first at the instant kMay1Noon names.
std::string RunGpx() {
    return GpxText({{"Park",
                     "running",
                     {{"0", "0", "2024-05-01T12:00:00Z"}, {"0", "0.01", "2024-05-01T12:06:00Z"}}}});
}

// Each expected activity is the slot of the default list whose name fits the file: 0 Run, 1
// Hike/Walk, 2 Bike, 3 Other.
TEST_F(ImportSessionTest, ImportsEachKindOfFile) {
    FitEncoder fit;
    // An hour after the GPX run's start, and the TCX and CSV rows fall on other days, so no case
    // meets the duplicate rule against an earlier case in the same session.
    AddSession(fit, {FitTime(kMay1Noon + 3600), 500000, 1800000, 2, 0});
    const std::vector<std::uint8_t> fitBytes = fit.File();
    const struct {
        std::string name;
        std::string content;
        int activity;
    } cases[] = {
        {"run.gpx", RunGpx(), 0},
        {"hike.tcx", TcxText({{"Walking", "2024-05-03T12:00:00Z", {{"", "3600", "4000", {}}}}}), 1},
        {"ride.fit", std::string(fitBytes.begin(), fitBytes.end()), 2},
        {"log.csv", "Date,Distance,Duration,Activity\n5/4/2024,3.1 miles,25:00,Other\n", 3},
    };
    for (const auto& c : cases) {
        const FileImport file = m_session.ImportFile(Write(c.name, c.content));
        ASSERT_EQ(file.outcome, Outcome::Imported) << c.name;
        ASSERT_EQ(file.entries.size(), 1u);
        EXPECT_EQ(file.entries[0].entry.GetActivity(), c.activity) << c.name;
        EXPECT_TRUE(file.reason.IsEmpty());
    }
}

// The copy has the same content under another name, so it is the session's own earlier import that
// makes it a duplicate: it adds no entry and counts one duplicate.
TEST_F(ImportSessionTest, TheSameWorkoutTwiceAddsNothing) {
    const std::string path = Write("run.gpx", RunGpx());
    EXPECT_EQ(m_session.ImportFile(path).outcome, Outcome::Imported);
    const FileImport again = m_session.ImportFile(Write("copy.gpx", RunGpx()));
    EXPECT_EQ(again.outcome, Outcome::Duplicate);
    EXPECT_EQ(again.duplicates, 1);
    EXPECT_TRUE(again.entries.empty());
}

// One recording in two formats measures its distance differently: the start
// tells that it is one workout.
TEST_F(ImportSessionTest, TheSameStartWithinAMinuteIsTheSameWorkout) {
    ASSERT_EQ(m_session.ImportFile(Write("run.gpx", RunGpx())).outcome, Outcome::Imported);
    const struct {
        std::int64_t start;
        std::uint32_t centimetres;
        Outcome outcome;
    } cases[] = {
        {kMay1Noon + 59, 130000, Outcome::Duplicate},  // 1.1 km against 1.11 km
        {kMay1Noon - 60, 990000, Outcome::Duplicate},  //
        {kMay1Noon + 61, 130000, Outcome::Imported},   // another run that day
        {kMay1Noon - 3600, 111195, Outcome::Imported}, // another start, same distance
    };
    // Each case gets a fresh session that knows only the one start, so the cases never see each
    // other's imports. 59 s after and 60 s before still match whatever the distance; 61 s after
    // and an hour before do not.
    for (const auto& c : cases) {
        ImportSession session{m_appInfo, m_prefs};
        session.AddKnownStarts({kMay1Noon});
        FitEncoder fit;
        AddSession(fit, {FitTime(c.start), c.centimetres, 1800000, 1, 0});
        const std::vector<std::uint8_t> bytes = fit.File();
        EXPECT_EQ(session.ImportBytes({bytes.begin(), bytes.end()}).outcome, c.outcome)
            << c.start - kMay1Noon;
    }
    // Within one session the new starts count as well.
    FitEncoder fit;
    AddSession(fit, {FitTime(kMay1Noon + 30), 130000, 300000, 1, 0});
    const std::vector<std::uint8_t> bytes = fit.File();
    // m_session learned no start by AddKnownStarts, so this match 30 s after comes from its own
    // GPX import, even with another distance and duration.
    EXPECT_EQ(m_session.ImportBytes({bytes.begin(), bytes.end()}).outcome, Outcome::Duplicate);
}

// A file read in part, or with an activity no entry can hold, gives the rest
// and says what it left out; each entry knows its activity and start.
TEST_F(ImportSessionTest, ImportsWhatItCanAndNamesTheRest) {
    // The second session holds 110,000,000 cm, or 1100 km, which is 683.51 miles. That is past
    // 655.35, the most that a distance kept in hundredths in 16 bits can reach.
    FitEncoder fit;
    AddSession(fit, {FitTime(kMay1Noon), 500000, 1800000, 1, 0});
    AddSession(fit, {FitTime(kMay1Noon + 7200), 110000000, 1800000, 2, 0});
    std::vector<std::uint8_t> bytes = fit.File();
    // Flipping one bit of the last byte breaks the file's CRC. The session still gives the first
    // session's entry and lists both faults in damage, joined by a semicolon.
    bytes.back() ^= 0x01;
    const FileImport file =
        m_session.ImportFile(Write("two.fit", std::string(bytes.begin(), bytes.end())));
    EXPECT_EQ(file.outcome, Outcome::Imported);
    ASSERT_EQ(file.entries.size(), 1u);
    EXPECT_EQ(file.entries[0].activityIndex, 0);
    EXPECT_EQ(file.entries[0].startUtcSeconds, kMay1Noon);
    EXPECT_EQ(file.damage.English(), u"the file's CRC does not match; the distance of 683.51 miles "
                                     u"is more than an entry holds (655.35)");
}

// Each path fails at another stage: not there, not a regular file, no bytes, no known kind, or a
// CSV whose header or rows cannot be used. 13/45 is no date whichever way round it is read.
TEST_F(ImportSessionTest, RefusesWhatItCannotRead) {
    const std::string fifo = (m_dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reason names the file's kind where that is the fault.
    const struct {
        std::string path;
        std::u16string reason;
    } cases[] = {
        {(m_dir / "missing.gpx").string(), u"does not exist"},
        {m_dir.string(), u"is a folder, not a import file"},
        {fifo, u"is a named pipe, not a import file"},
        {Write("empty.gpx", ""), u"the file is empty"},
        {Write("notes.txt", "just some text\nand more\n"), u"not a GPX, TCX, FIT or CSV file"},
        {Write("nodate.csv", "Distance,Duration\n3 km,20:00\n"),
         u"the CSV header has no Date column"},
        {Write("headeronly.csv", "Date,Distance\n"), u"the CSV file holds no rows"},
        {Write("badrows.csv", "Date,Distance\n13/45/2003,3 km\n"),
         u"no row of the CSV file could be read"},
    };
    // Only part of each reason must match, since find looks for the expected text anywhere in the
    // English message.
    for (const auto& c : cases) {
        const FileImport file = m_session.ImportFile(c.path);
        EXPECT_EQ(file.outcome, Outcome::Unreadable) << c.path;
        EXPECT_NE(file.reason.English().find(c.reason), std::u16string::npos) << c.path;
        EXPECT_TRUE(file.entries.empty());
    }
}

// As the cases show it, a match needs the same day, a distance within 1 percent and a duration
// within 2 seconds, with distances compared across units. 10.10 and 9.90 km match 10.00 km but
// 10.11 does not; 3002 s matches 3000 s but 3003 s does not.
TEST(DuplicateIndex, SameDateWithinOnePercentAndTwoSeconds) {
    const auto entry = [](int day, std::uint16_t hundredths, bool km, int seconds) {
        LogEntry e;
        e.InitNewEntry(2024, 5, day, true);
        e.SetDistanceInKm(km);
        e.SetDistanceHundredths(hundredths);
        // Splits the seconds into hours, minutes and seconds: 3000 gives 0, 50 and 0.
        e.SetDuration(seconds / 3600, seconds / 60 % 60, seconds % 60);
        return e;
    };
    DuplicateIndex index;
    index.Add(entry(1, 1000, true, 3000));
    const struct {
        LogEntry candidate;
        bool duplicate;
    } cases[] = {
        {entry(1, 1000, true, 3000), true},  {entry(1, 1010, true, 3002), true},
        {entry(1, 990, true, 2998), true},   {entry(1, 1011, true, 3000), false},
        {entry(1, 1000, true, 3003), false}, {entry(2, 1000, true, 3000), false},
        {entry(1, 621, false, 3000), true}, // 6.21 miles = 9.994 km
        {entry(1, 615, false, 3000), false},
    };
    // 6.15 miles is about 9.897 km, more than 1 percent under 10 km, so it is no duplicate while
    // 6.21 miles is.
    for (const auto& c : cases) {
        EXPECT_EQ(index.Contains(c.candidate), c.duplicate)
            << c.candidate.GetDistanceHundredths() << " " << c.candidate.GetDurationSeconds();
    }
}

} // namespace
} // namespace fellstride::import
