// The kept files and their index as a log lives: an import keeps its files,
// and the links follow the entries through an edit, a delete, a merge of
// another program's changes and a kept file gone missing.

#include "workouts/KeptWorkouts.h"
#include "import/LogImport.h"
#include "model/DisplayPrefs.h"
#include "platform/core/Utf8.h"
#include "tests/import/TrackFixtures.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fellstride::workouts {
namespace {

namespace fs = std::filesystem;
using import::test::GpxText;

// Three points six minutes apart, with heart rates 140, 150 and 160, stepping 0.01 in one
// coordinate. The same day always gives byte-identical text, which the first test relies on for
// its duplicate.
std::string RunGpx(const std::string& day, const std::string& type = "running") {
    return GpxText({{"Park",
                     type,
                     {{"0", "0", day + "T12:00:00Z", 140},
                      {"0", "0.01", day + "T12:06:00Z", 150},
                      {"0", "0.02", day + "T12:12:00Z", 160}}}});
}

class KeptWorkoutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kept-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern then names the created folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_dataFile = (m_dir / "Fellstride.dat").string();
        m_log = std::make_unique<fellstride::test::TestLog>(FromUtf8(m_dataFile));
        // Saving at once puts the data file on disk before any test imports into it or reopens it.
        ASSERT_EQ(m_log->Save(), 0);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Imports the files as the window does: entries, one save, then the links.
    std::u16string Import(const std::vector<std::string>& paths) {
        import::LogImport session(m_log->Document(), m_prefs);
        // The start times of workouts already kept are handed to the session before any file is
        // read.
        session.AddKnownStarts(KeptStarts(m_folder, m_log->Document()));
        ImportKeeper keeper(m_dataFile);
        for (const std::string& path : paths) {
            import::FileReport report = session.ImportFile(path);
            keeper.Keep(report);
        }
        EXPECT_EQ(m_log->Save(), 0);
        // Finish runs only after the save, in the window's order; the tests expect "" from it when
        // nothing went wrong.
        return keeper.Finish().English();
    }

    std::uint32_t IdAt(int position) { return m_log->Document().RecordIdAt(position); }

    // Every entry in the folder counts except the one named "index".
    int KeptFiles() const {
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path())) {
            files += entry.path().filename() != "index" ? 1 : 0;
        }
        return files;
    }

    fs::path m_dir;
    std::string m_dataFile;
    DisplayPrefs m_prefs;
    std::unique_ptr<fellstride::test::TestLog> m_log;
    // Each test assigns the folder for m_dataFile before using this member.
    WorkoutFolder m_folder{(fs::temp_directory_path() / "unused").string()};
};

TEST_F(KeptWorkoutsTest, AnImportKeepsEachFileOnceUnderItsHash) {
    m_folder = WorkoutFolder(m_dataFile);
    const std::string run = Write("run.GPX", RunGpx("2024-05-01"));
    const std::string copy = Write("copy.gpx", RunGpx("2024-05-01"));
    EXPECT_EQ(Import({run}), u"");
    EXPECT_EQ(Import({copy}), u""); // the same workout: a duplicate, nothing kept
    EXPECT_EQ(m_log->Document().RecordCount(), 1);
    EXPECT_EQ(KeptFiles(), 1);

    const IndexRead read = m_folder.ReadIndex();
    ASSERT_EQ(read.index.Links().size(), 1u);
    const WorkoutLink& link = read.index.Links()[0];
    EXPECT_EQ(link.recordId, IdAt(0));
    // 64 characters of hash plus the 4 of ".gpx"; the source was named "run.GPX", so the extension
    // is kept in lower case.
    EXPECT_EQ(link.file.size(), 64u + 4u);
    EXPECT_TRUE(link.file.ends_with(".gpx"));
    // The first point's time, in seconds since 1970.
    EXPECT_EQ(link.startUtcSeconds, 1714564800);
    std::ifstream kept(m_folder.Path() + "/" + link.file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), RunGpx("2024-05-01"));

    // The kept file is read back into a track of its three points.
    const std::optional<KeptTrack> track = KeptTrackOf(m_folder, IdAt(0));
    ASSERT_TRUE(track && track->Ok());
    EXPECT_EQ(track->activity.track.size(), 3u);
}

TEST_F(KeptWorkoutsTest, AnEditKeepsTheLinkAndADeleteDropsItButNotTheFile) {
    m_folder = WorkoutFolder(m_dataFile);
    EXPECT_EQ(Import({Write("a.gpx", RunGpx("2024-05-01")), Write("b.gpx", RunGpx("2024-05-02"))}),
              u"");
    const std::uint32_t first = IdAt(0);
    const std::uint32_t second = IdAt(1);

    LogDocument& log = m_log->Document();
    EntryDraft draft{LogEntry(&m_prefs, &log.AppInfo()), {}, 0};
    ASSERT_TRUE(log.ReadEntry(0, draft).Ok());
    draft.notes = u"felt good";
    ASSERT_TRUE(log.ReplaceEntry(0, draft).Ok());
    ASSERT_TRUE(log.DeleteEntry(1).Ok());
    ASSERT_EQ(m_log->Save(), 0);
    // ForgetGoneEntries drops the link of the deleted entry, which the two checks below confirm.
    EXPECT_EQ(ForgetGoneEntries(m_folder, log).English(), u"");

    EXPECT_TRUE(KeptTrackOf(m_folder, first).has_value());
    EXPECT_FALSE(KeptTrackOf(m_folder, second).has_value());
    // Both files remain: dropping a link does not remove its kept file.
    EXPECT_EQ(KeptFiles(), 2);
    // A new entry may take the deleted one's id: it has no workout.
    EntryDraft fresh{LogEntry(&m_prefs, &log.AppInfo()), {}, 0};
    fresh.entry.InitNewEntry(2024, 6, 1, true);
    int position = -1;
    ASSERT_TRUE(log.AddEntry(fresh, position).Ok());
    EXPECT_FALSE(KeptTrackOf(m_folder, log.RecordIdAt(position)).has_value());
}

TEST_F(KeptWorkoutsTest, AMergeOfAnotherProgramsChangesKeepsTheLinks) {
    m_folder = WorkoutFolder(m_dataFile);
    EXPECT_EQ(Import({Write("a.gpx", RunGpx("2024-05-01")), Write("b.gpx", RunGpx("2024-05-02"))}),
              u"");
    const std::uint32_t kept = IdAt(0);
    const std::uint32_t goneElsewhere = IdAt(1);
    {
        // Another computer adds an entry and deletes the second workout.
        fellstride::test::TestLog other(FromUtf8(m_dataFile));
        // False means this second log read the saved file instead of starting a new one.
        ASSERT_FALSE(other.Created());
        other.Add(fellstride::test::EntryValues{});
        ASSERT_TRUE(
            other.Document().DeleteEntry(other.Document().PositionOfRecordId(goneElsewhere)).Ok());
        ASSERT_EQ(other.Save(), 0);
    }
    LogDocument& log = m_log->Document();
    // The first log must notice the other save and read it in; only after its own save does
    // ForgetGoneEntries see that goneElsewhere is gone.
    ASSERT_TRUE(log.ChangedOnDisk());
    ASSERT_TRUE(log.MergeChangesOnDisk().otherRead);
    ASSERT_EQ(m_log->Save(), 0);
    EXPECT_EQ(ForgetGoneEntries(m_folder, log).English(), u"");

    const std::optional<KeptTrack> track = KeptTrackOf(m_folder, kept);
    ASSERT_TRUE(track && track->Ok());
    EXPECT_FALSE(KeptTrackOf(m_folder, goneElsewhere).has_value());
}

TEST_F(KeptWorkoutsTest, AMissingOrUnreadableKeptFileSaysWhy) {
    m_folder = WorkoutFolder(m_dataFile);
    EXPECT_EQ(Import({Write("a.gpx", RunGpx("2024-05-01"))}), u"");
    const WorkoutLink link = m_folder.ReadIndex().index.Links().at(0);
    const std::string path = m_folder.Path() + "/" + link.file;

    // Cut down to "<gpx", the file exists but cannot be parsed, which gives the "could not be
    // read" message.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "<gpx";
    std::optional<KeptTrack> track = KeptTrackOf(m_folder, link.recordId);
    ASSERT_TRUE(track.has_value());
    EXPECT_TRUE(track->failure.English().starts_with(u"its kept file could not be read: "))
        << ToUtf8(track->failure.English());

    // Once the file is removed entirely, the message names it as missing.
    fs::remove(path);
    track = KeptTrackOf(m_folder, link.recordId);
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->failure.English(), u"its kept file " + FromUtf8(link.file) + u" is missing");

    // An index this program did not write is never replaced.
    std::ofstream(m_folder.IndexPath(), std::ios::binary | std::ios::trunc) << "something else\n";
    EXPECT_FALSE(KeptTrackOf(m_folder, link.recordId)->Ok());
    EXPECT_NE(ForgetGoneEntries(m_folder, m_log->Document()).English(), u"");
    std::ifstream index(m_folder.IndexPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(index), {}), "something else\n");
}

TEST_F(KeptWorkoutsTest, BestEffortsComeFromEveryKeptTrackOfTheLog) {
    m_folder = WorkoutFolder(m_dataFile);
    EXPECT_EQ(Import({Write("a.gpx", RunGpx("2024-05-01")), Write("b.gpx", RunGpx("2024-05-02"))}),
              u"");
    const std::vector<BestEffortTable::Best> bests =
        BestEffortsOfKeptTracks(m_folder, m_log->Document());
    // Each run is 2.2 km in 12 minutes: only 1 km and 1 mile fit.
    ASSERT_EQ(bests.size(), 2u);
    // Both runs are alike, and the test expects the first best to belong to the first entry.
    EXPECT_EQ(bests[0].recordId, IdAt(0));
    EXPECT_GT(bests[0].effort.seconds, 0.0);
}

} // namespace
} // namespace fellstride::workouts
