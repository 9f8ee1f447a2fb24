/*
 * Checks the benchmark log generator in three ways. Two runs with the same count must give the
 * same entries. A batch of 4096 entries must spread over its fields within set bounds. A file of
 * 300 entries written by WriteLogFile must load back through LogDocument with the expected counts
 * and field values. The third test writes to a temporary folder and removes that folder at the
 * end.
 */
#include "bench/LogGenerator.h"

#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "store/DataFileStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fellstride::bench {
namespace {

// Only notes and distance are compared, entry by entry, for two runs of 200.
TEST(LogGenerator, IsDeterministic) {
    std::vector<GeneratedEntry> first = GenerateEntries(200);
    std::vector<GeneratedEntry> second = GenerateEntries(200);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].notes, second[i].notes);
        EXPECT_EQ(first[i].distanceHundredths, second[i].distanceHundredths);
    }
}

// The bounds are fractions of 4096: weight set on more than half of the entries, kilometres on
// between a quarter and three quarters, and an average note length of 75 to 125 bytes.
TEST(LogGenerator, SpreadsLikeARealLog) {
    std::vector<GeneratedEntry> entries = GenerateEntries(4096);
    std::map<int, int> activities;
    std::size_t notesBytes = 0;
    int withWeight = 0;
    int inKm = 0;
    for (const GeneratedEntry& e : entries) {
        ++activities[e.activity];
        notesBytes += e.notes.size();
        EXPECT_LE(e.notes.size(), 250u);
        withWeight += e.weight != 0 ? 1 : 0;
        inKm += e.distanceInKm ? 1 : 0;
    }
    EXPECT_EQ(activities.size(), 8u);
    EXPECT_NEAR(static_cast<double>(notesBytes) / entries.size(), 100.0, 25.0);
    EXPECT_GT(withWeight, 2048);
    EXPECT_GT(inKm, 1024);
    EXPECT_LT(inKm, 3072);
    // The first entry falls in 2016 and the last in 2025.
    EXPECT_EQ(entries.front().year, 2016);
    EXPECT_EQ(entries.back().year, 2025);
}

TEST(LogGenerator, WritesALogTheStoreReadsBack) {
    // The process id in the folder name keeps concurrent test runs from writing into the same
    // folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fellstride-gen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / "Fellstride.dat").string();
    std::vector<GeneratedEntry> entries = GenerateEntries(300);
    ASSERT_EQ(WriteLogFile(path, entries), 0);

    LogDocument log;
    ASSERT_TRUE(log.Load(std::u16string(path.begin(), path.end())).Ok());
    ASSERT_TRUE(log.HasProgramBlock());
    EXPECT_EQ(log.AppInfo().EquipmentCount(), kEquipmentItems);
    EXPECT_EQ(log.AppInfo().EventCount(), kEventItems);
    EXPECT_EQ(log.Store().Categories()->GetCount(), kCategories);
    ASSERT_EQ(static_cast<std::size_t>(log.RecordCount()), entries.size());
    LogEntry entry(nullptr, &log.AppInfo());
    std::u16string notes;
    // Position 299 is the last of the 300 written entries.
    ASSERT_TRUE(entry.ReadFromRecord(log.Store(), 299, &notes));
    EXPECT_EQ(entry.GetDistanceHundredths(), entries[299].distanceHundredths);
    EXPECT_EQ(notes.size(),
              entries[299].notes.size() +
                  (entries[299].notes.size() == 18 || entries[299].notes.size() == 60 ? 1 : 0));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fellstride::bench
