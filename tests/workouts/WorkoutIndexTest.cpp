// The index's text: written and read back, and what a changed or foreign
// index may not do.

#include "workouts/WorkoutIndex.h"

#include <gtest/gtest.h>

namespace fellstride::workouts {
namespace {

TEST(WorkoutIndexTest, TextReadsBackAsWritten) {
    WorkoutIndex index;
    index.Link({17, "3a7b.fit", 0, 1714564800});
    index.Link({4, "00ff", 2, -5});
    index.Link({17, "3a7b.gpx", 1, 1714564801}); // replaces the first
    WorkoutIndex read;
    int skipped = -1;
    ASSERT_TRUE(read.Parse(index.Text(), &skipped));
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(read.Links(), index.Links());
    ASSERT_EQ(read.Links().size(), 2u);
    EXPECT_EQ(read.Find(17)->file, "3a7b.gpx");
    EXPECT_EQ(read.Find(5), nullptr);
}

TEST(WorkoutIndexTest, LinesItCannotReadAreLeftOut) {
    const char* const bad[] = {
        "12 ../../etc/passwd 0 1", // a name outside the folder
        "12 3A7B.fit 0 1",         // not as this program names its files
        "12 3a7b.f/t 0 1",         //
        "12 3a7b.fit -1 1",        // no activity
        "0 3a7b.fit 0 1",          // no record
        "12 3a7b.fit 0",           // no start
        "12 3a7b.fit 0 1 extra",   //
        "x 3a7b.fit 0 1",          //
    };
    for (const char* line : bad) {
        WorkoutIndex index;
        int skipped = 0;
        ASSERT_TRUE(index.Parse(std::string("fellstride workouts 1\r\n") + line +
                                    "\n13 abc.tcx 1 1714564800\n",
                                &skipped));
        EXPECT_EQ(skipped, 1) << line;
        ASSERT_EQ(index.Links().size(), 1u) << line;
        EXPECT_EQ(index.Links()[0].recordId, 13u);
    }
    WorkoutIndex foreign;
    EXPECT_FALSE(foreign.Parse("13 abc.tcx 1 1714564800\n"));
    EXPECT_FALSE(foreign.Parse(""));
}

TEST(WorkoutIndexTest, KeepOnlyDropsTheLinksOfGoneRecords) {
    WorkoutIndex index;
    for (std::uint32_t id : {3u, 5u, 9u}) {
        index.Link({id, "ab.fit", 0, 0});
    }
    EXPECT_FALSE(index.KeepOnly({1, 3, 5, 9}));
    EXPECT_TRUE(index.KeepOnly({9, 3}));
    ASSERT_EQ(index.Links().size(), 2u);
    EXPECT_EQ(index.Find(5), nullptr);
}

} // namespace
} // namespace fellstride::workouts
