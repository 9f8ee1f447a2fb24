// A second writer (a sync tool bringing another computer's version) renames
// its version over the log just before each file call, in turn, of the
// window's save, its reload and an import. After each trial the log and the
// conflict copies beside it must hold every entry of both writers.

#include "SecondWriter.h"

#include "cli/Commands.h"
#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/Utf8.h"
#include "session/LogSession.h"
#include "store/DataFileStore.h"
#include "tests/import/TrackFixtures.h"
#include "tests/platform_core/ScratchFolder.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

namespace fellstride::test {
namespace {

namespace fs = std::filesystem;
using Entries = std::set<std::vector<std::uint8_t>>;

EntryValues Entry(int hundredths) {
    return {.date = {2004, 5, 1}, .hundredths = hundredths};
}

std::vector<EntryValues> EntriesOf(std::initializer_list<int> distances) {
    std::vector<EntryValues> entries;
    for (const int distance : distances) {
        entries.push_back(Entry(distance));
    }
    return entries;
}

Entries Expected(std::initializer_list<int> distances) {
    Entries expected;
    for (const int distance : distances) {
        expected.insert(EntryRecordBytes(Entry(distance), MakeDefaultAppInfo()));
    }
    return expected;
}

Entries Read(const std::string& path) {
    LogDocument log;
    Entries entries;
    if (!log.Load(FromPathBytes(path)).Ok()) {
        return entries;
    }
    for (int position = 0; position < log.RecordCount(); ++position) {
        const RawRecord* record = log.Store().Records().RecordAtPosition(position);
        entries.emplace(record->GetDataPtr(), record->GetDataPtr() + record->GetDataSize());
    }
    return entries;
}

// What the log and every conflict copy beside it hold.
Entries Kept(const std::string& log) {
    Entries kept = Read(log);
    const std::string prefix = fs::path(log).filename().string() + ".conflict-";
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(log).parent_path())) {
        if (file.path().filename().string().starts_with(prefix)) {
            kept.merge(Read(file.path().string()));
        }
    }
    return kept;
}

int Missing(const Entries& expected, const Entries& kept) {
    int missing = 0;
    for (const std::vector<std::uint8_t>& entry : expected) {
        missing += kept.count(entry) == 0 ? 1 : 0;
    }
    return missing;
}

void AddEntry(LogSession& session, int hundredths) {
    ASSERT_EQ(AddEntryRecord(session.Log().Store(), session.Log().AppInfo(), Entry(hundredths)), 0);
}

struct Trial {
    bool landed = false;
    std::string before; // the call the second writer landed before
    int calls = 0;      // the file calls the first writer made
    int lost = 0;
};

Trial Outcome(const SecondWriter& writer, int lost) {
    return {writer.Landed(), writer.LandedBefore(), writer.Calls(), lost};
}

struct Figures {
    int trials = 0;
    int calls = 0; // of the operation raced, without a second writer
    int lost = 0;
};

class RaceHarnessTest : public ::testing::Test {
protected:
    RaceHarnessTest() {
        const std::string runtime = m_folder.File("run");
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }

    // One trial per file call, until the second writer finds no call left to
    // wait for. Only a version landing just before mayLoseBefore may be lost.
    Figures RunTrials(const std::string& name,
                      const std::function<Trial(const std::string&, int)>& run,
                      const std::string& mayLoseBefore = {}) {
        Figures figures;
        for (int at = 0;; ++at) {
            const std::string folder = m_folder.File(name + "-" + std::to_string(at));
            fs::create_directory(folder);
            const Trial trial = run(folder, at);
            if (!trial.landed) {
                figures.calls = trial.calls;
                break;
            }
            ++figures.trials;
            figures.lost += trial.lost;
            if (trial.before != mayLoseBefore) {
                EXPECT_EQ(trial.lost, 0)
                    << name << ": landed before call " << at << ", " << trial.before;
            }
        }
        std::printf("%s: %d trials, %d file calls, %d entries lost\n", name.c_str(), figures.trials,
                    figures.calls, figures.lost);
        return figures;
    }

    ScratchFolder m_folder;
};

// The window's save: its session saves after every change, and reads the
// file again when the watch fires.
Trial RaceTheSave(const std::string& folder, int at, bool swaps) {
    const std::string log = folder + "/log.dat";
    const std::string theirs = folder + "/theirs.dat";
    WriteTestLog(FromPathBytes(log), {}, EntriesOf({100, 200}));
    WriteTestLog(FromPathBytes(theirs), {}, EntriesOf({100, 200, 400}));
    LogSession session;
    EXPECT_EQ(session.Open(log).outcome, SessionOutcome::Opened);
    AddEntry(session, 300);
    SecondWriter writer(at, theirs, log, swaps);
    {
        InstalledCalls installed(writer);
        (void)session.Save();
    }
    (void)session.ReloadIfChanged();
    return Outcome(writer, Missing(Expected({100, 200, 300, 400}), Kept(log)));
}

// The window's reload after one version came, while the next one comes.
Trial RaceTheReload(const std::string& folder, int at) {
    const std::string log = folder + "/log.dat";
    const std::string first = folder + "/first.dat";
    const std::string next = folder + "/next.dat";
    WriteTestLog(FromPathBytes(log), {}, EntriesOf({100, 200}));
    LogSession session;
    EXPECT_EQ(session.Open(log).outcome, SessionOutcome::Opened);
    WriteTestLog(FromPathBytes(first), {}, EntriesOf({100, 200, 500}));
    WriteTestLog(FromPathBytes(next), {}, EntriesOf({100, 200, 500, 600}));
    fs::rename(first, log);
    SecondWriter writer(at, next, log);
    {
        InstalledCalls installed(writer);
        (void)session.ReloadIfChanged();
    }
    (void)session.ReloadIfChanged(); // the watch fires for the next version
    AddEntry(session, 700);
    (void)session.Save();
    return Outcome(writer, Missing(Expected({100, 200, 500, 600, 700}), Kept(log)));
}

// fellstride-cli import, whole: open, import, save.
Trial RaceTheImport(const std::string& folder, int at, Entries& imported) {
    const std::string log = folder + "/log.dat";
    const std::string theirs = folder + "/theirs.dat";
    const std::string gpx = folder + "/run.gpx";
    WriteTestLog(FromPathBytes(log), {}, EntriesOf({100, 200}));
    WriteTestLog(FromPathBytes(theirs), {}, EntriesOf({100, 200, 400}));
    WriteText(gpx, import::test::GpxText({{"Run",
                                           "running",
                                           {{"0", "0", "2024-05-01T12:00:00Z", 0},
                                            {"0", "0.02", "2024-05-01T12:10:30Z", 0}}}}));
    cli::CliOptions options;
    options.command = cli::Command::Import;
    options.file = log;
    options.importFiles = {gpx};
    MemoryProfile profile;
    const SettingsStore settings(profile);
    std::ostringstream out;
    std::ostringstream err;
    SecondWriter writer(at, theirs, log);
    {
        InstalledCalls installed(writer);
        EXPECT_EQ(cli::RunImport(options, settings, out, err), cli::kExitOk) << err.str();
    }
    if (imported.empty()) {
        // The run without a second writer tells what the import adds.
        imported = Read(log);
        for (const std::vector<std::uint8_t>& entry : Expected({100, 200})) {
            imported.erase(entry);
        }
        EXPECT_EQ(imported.size(), 1u);
    }
    Entries expected = Expected({100, 200, 400});
    expected.insert(imported.begin(), imported.end());
    return Outcome(writer, Missing(expected, Kept(log)));
}

TEST_F(RaceHarnessTest, NoEntryIsLostWhateverFileCallTheOtherVersionLandsBefore) {
    const Figures save = RunTrials(
        "save", [](const std::string& folder, int at) { return RaceTheSave(folder, at, true); });
    const Figures reload = RunTrials("reload", RaceTheReload);
    Entries imported;
    fs::create_directory(m_folder.File("import-first"));
    (void)RaceTheImport(m_folder.File("import-first"), -1, imported);
    const Figures import = RunTrials("import", [&](const std::string& folder, int at) {
        return RaceTheImport(folder, at, imported);
    });
    for (const Figures& figures : {save, reload, import}) {
        EXPECT_GE(figures.trials, 4);
        EXPECT_EQ(figures.lost, 0);
    }
}

// Where the file system cannot swap two files, a version can still be lost
// when it lands between the last look and the rename, and only then.
TEST_F(RaceHarnessTest, WithoutTheSwapOnlyTheRenameItselfIsOpen) {
    const Figures save = RunTrials(
        "save-without-swap",
        [](const std::string& folder, int at) { return RaceTheSave(folder, at, false); }, "rename");
    EXPECT_GE(save.trials, 10);
    EXPECT_LE(save.lost, 1);
}

} // namespace
} // namespace fellstride::test
