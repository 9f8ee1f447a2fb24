// Splits and best efforts on a track whose answers are known: 5 km at 4:00
// per km, 1 km at 3:00 and 500 m at 5:00, a point every 10 m.

#include "workouts/BestEfforts.h"
#include "workouts/Splits.h"
#include "workouts/WorkoutDetail.h"

#include <gtest/gtest.h>

namespace fellstride::workouts {
namespace {

using import::TrackSample;

// A length run at one steady pace and one heart rate.
struct Stretch {
    double metres;
    double secondsPerKm;
    double heartRate;
};

// Starts with a point at distance 0 carrying the first stretch's heart rate. It then adds a point
// every step metres, each one step × pace / 1000 seconds later. With step 10 at 240 s/km, each
// point adds 2.4 s, so 5000 m gives 500 points and 1200 s.
std::vector<TrackSample> TrackOf(const std::vector<Stretch>& stretches, double step = 10.0) {
    std::vector<TrackSample> track;
    TrackSample point;
    point.time = 1714564800.0;
    point.distance = 0.0;
    point.heartRate = stretches.front().heartRate;
    track.push_back(point);
    for (const Stretch& stretch : stretches) {
        // The 1e-9 margin stops a sum that lands just under the stretch length from adding one
        // point too many.
        for (double done = 0.0; done + 1e-9 < stretch.metres; done += step) {
            point.distance += step;
            point.time += step * stretch.secondsPerKm / 1000.0;
            point.heartRate = stretch.heartRate;
            track.push_back(point);
        }
    }
    return track;
}

// The points' times are seconds since 1970: a millisecond is their precision.
constexpr double kMs = 1e-3;

// 6500 m in all, taking 1200 + 180 + 150 = 1530 s.
const std::vector<Stretch> kKnownRun = {{5000, 240, 140}, {1000, 180, 170}, {500, 300, 120}};

TEST(SplitsTest, CutsAtEveryWholeKmAndKeepsTheRest) {
    const std::vector<Split> splits = SplitsOf(TrackOf(kKnownRun), kMetresPerKm);
    // Six whole km and the 500 m left over; the sixth km, from 5000 m to 6000 m, is the fast one.
    ASSERT_EQ(splits.size(), 7u);
    for (int km = 0; km < 5; ++km) {
        EXPECT_EQ(splits[km].number, km + 1);
        EXPECT_NEAR(splits[km].seconds, 240.0, kMs) << km;
        EXPECT_NEAR(splits[km].averageHeartRate, 140.0, 1e-9) << km;
    }
    EXPECT_NEAR(splits[5].seconds, 180.0, kMs);
    EXPECT_NEAR(splits[5].averageHeartRate, 170.0, 1e-9);
    EXPECT_NEAR(splits[6].metres, 500.0, kMs);
    // 500 m at 300 s/km is 150 s.
    EXPECT_NEAR(splits[6].seconds, 150.0, kMs);
    EXPECT_NEAR(splits[6].averageHeartRate, 120.0, 1e-9);
}

TEST(SplitsTest, MilesAreReadBetweenThePoints) {
    const std::vector<Split> splits = SplitsOf(TrackOf(kKnownRun), kMetresPerMile);
    // 6500 / 1609.344 is about 4.04, so four whole miles plus 62.624 m left over.
    ASSERT_EQ(splits.size(), 5u);
    // 1609.344 m at 0.24 s per metre; the third mile ends at 4828.032 m, still inside the first
    // stretch.
    EXPECT_NEAR(splits[0].seconds, 1609.344 * 0.24, kMs);
    EXPECT_NEAR(splits[1].seconds, 1609.344 * 0.24, kMs);
    EXPECT_NEAR(splits[2].seconds, 1609.344 * 0.24, kMs);
    // 171.968 m at 4:00, then 1,000 m at 3:00 and 437.376 m at 5:00.
    EXPECT_NEAR(splits[3].seconds, 171.968 * 0.24 + 180.0 + 437.376 * 0.3, kMs);
    EXPECT_NEAR(splits[4].metres, 6500.0 - 4 * 1609.344, kMs);
    // The fourth mile ends at 6437.376 m, between the points at 6430 m and 6440 m, so its time is
    // read between them. The 62.624 m after it run at 0.3 s/m.
    EXPECT_NEAR(splits.back().seconds, (62.624) * 0.3, kMs);
}

TEST(SplitsTest, PointsWithoutTimeOrDistanceAndTracksWithoutThemGiveNothing) {
    // 2000 m at 300 s/km gives 201 points. Point 3 has no distance and point 7 has no time, yet
    // the first km still takes 300 s.
    std::vector<TrackSample> track = TrackOf({{2000, 300, 150}});
    track[3].distance = import::kNoValue;
    track[7].time = import::kNoValue;
    const std::vector<Split> splits = SplitsOf(track, kMetresPerKm);
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_NEAR(splits[0].seconds, 300.0, kMs);

    for (TrackSample& sample : track) {
        sample.distance = import::kNoValue;
    }
    // With no distances at all, there are no splits, just as for an empty track.
    EXPECT_TRUE(SplitsOf(track, kMetresPerKm).empty());
    EXPECT_TRUE(SplitsOf({}, kMetresPerKm).empty());
}

TEST(BestEffortsTest, FindsTheFastestStretchOfEachLengthAnywhere) {
    const std::vector<BestEffort> efforts = BestEffortsOf(TrackProfile(TrackOf(kKnownRun)));
    // The track covers 6.5 km: 1 km, 1 mile and 5 km only.
    ASSERT_EQ(efforts.size(), 3u);
    EXPECT_NEAR(efforts[0].seconds, 180.0, kMs);
    EXPECT_NEAR(efforts[0].startMetres, 5000.0, kMs);
    // The fast km and 609.344 m at 4:00 before it beat any mile with the slow end.
    EXPECT_NEAR(efforts[1].seconds, 180.0 + 609.344 * 0.24, kMs);
    EXPECT_NEAR(efforts[1].startMetres, 5000.0 - 609.344, kMs);
    // 4000 m at 4:00, then the fast km: 960 + 180 = 1140 s.
    EXPECT_NEAR(efforts[2].seconds, 180.0 + 4000 * 0.24, kMs);
}

TEST(BestEffortsTest, AStretchMayStartBetweenPointsFarApart) {
    // Points every 300 m: a 1 km stretch starts and ends between them.
    const std::vector<BestEffort> efforts =
        BestEffortsOf(TrackProfile(TrackOf({{3000, 300, 150}, {3000, 200, 150}}, 300.0)));
    ASSERT_GE(efforts.size(), 2u);
    EXPECT_NEAR(efforts[0].seconds, 200.0, kMs);
    EXPECT_NEAR(efforts[1].seconds, 1609.344 * 0.2, kMs);
}

TEST(BestEffortsTest, TheTableKeepsTheFastestTrackOfEachLength) {
    // Only record 8 reaches 5 km and 10 km, and at 290 s/km it beats record 7 at 300 s/km. Record
    // 9, at 800 m, reaches no length at all.
    BestEffortTable table;
    table.Add(7, TrackProfile(TrackOf({{1200, 300, 150}})));
    table.Add(8, TrackProfile(TrackOf({{12000, 290, 150}})));
    table.Add(9, TrackProfile(TrackOf({{800, 200, 150}})));
    const std::vector<BestEffortTable::Best> bests = table.Bests();
    ASSERT_EQ(bests.size(), 4u); // 1 km, 1 mile, 5 km, 10 km
    EXPECT_EQ(bests[0].recordId, 8u);
    EXPECT_NEAR(bests[0].effort.seconds, 290.0, kMs);
    EXPECT_EQ(bests[3].recordId, 8u);
    // A zero tolerance: the 10 km effort must cover exactly 10000 m.
    EXPECT_NEAR(bests[3].effort.metres, 10000.0, 0.0);

    // Exactly 1 km at 250 s/km beats 290 s, so record 10 takes the 1 km best.
    table.Add(10, TrackProfile(TrackOf({{1000, 250, 150}})));
    EXPECT_EQ(table.Bests()[0].recordId, 10u);
}

TEST(WorkoutDetailTest, ALapWithoutHeartRateTakesItsPoints) {
    import::ImportedActivity activity;
    activity.track = TrackOf(kKnownRun);
    const double start = activity.track.front().time;
    // The laps match the three stretches: 5000 m in 1200 s, 1000 m in 180 s and 500 m in 150 s.
    activity.laps = {{start, 1200, 5000, import::kNoValue},
                     {start + 1200, 180, 1000, 155.0},
                     {start + 1380, 150, 500, import::kNoValue}};
    const WorkoutDetail detail = DetailOf(std::move(activity), kMetresPerKm);
    EXPECT_NEAR(detail.activity.laps[0].averageHeartRate, 140.0, 1e-9);
    EXPECT_EQ(detail.activity.laps[1].averageHeartRate, 155.0); // the file's own
    // The third lap is only held to 120 within 1, not exactly.
    EXPECT_NEAR(detail.activity.laps[2].averageHeartRate, 120.0, 1.0);
    EXPECT_EQ(detail.splits.size(), 7u);
    EXPECT_EQ(detail.bestEfforts.size(), 3u);
}

} // namespace
} // namespace fellstride::workouts
