// GPX and TCX: what each activity of a file adds up to, and how points and
// files that make no sense are handled.

#include "import/ActivityFileReader.h"
#include "import/TrackTotals.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

namespace fellstride::import {
namespace {

using namespace test;

// 0.01 degree of longitude on the equator.
const double kStepMetres = GreatCircleMetres(0, 0, 0, 0.01);

ActivityReadResult Read(const std::string& text) {
    return ReadActivityFile(Bytes(text));
}

TEST(GreatCircle, UsesTheMeanEarthRadius) {
    EXPECT_NEAR(kStepMetres, 6371008.8 * 0.01 * 3.14159265358979 / 180, 1e-6);
    // A quarter of a meridian.
    EXPECT_NEAR(GreatCircleMetres(0, 10, 90, 10), 6371008.8 * 3.14159265358979 / 2, 1e-3);
}

TEST(GpxReader, SumsConsecutivePointsAndTimesFirstToLast) {
    const ActivityReadResult read = Read(GpxText({{"Morning run",
                                                   "running",
                                                   {{"0", "0", "2024-05-01T12:00:00Z", 140},
                                                    {"0", "0.01", "2024-05-01T12:05:00Z", 150},
                                                    {"0", "0.02", "2024-05-01T12:10:30Z", 0}}}}));
    ASSERT_TRUE(read.Ok()) << std::string(read.failure.begin(), read.failure.end());
    ASSERT_EQ(read.activities.size(), 1u);
    const ImportedActivity& run = read.activities[0];
    EXPECT_EQ(run.startUtcSeconds, kMay1Noon);
    EXPECT_NEAR(run.distanceMetres, 2 * kStepMetres, 1e-6);
    EXPECT_DOUBLE_EQ(run.durationSeconds, 630.0);
    EXPECT_EQ(run.averageHeartRate, 145);
    EXPECT_EQ(run.sport, u"running");
    EXPECT_EQ(run.name, u"Morning run");
}

TEST(GpxReader, EachTrackIsOneActivity) {
    const ActivityReadResult read = Read(GpxText(
        {{"", "", {{"0", "0", "2024-05-01T12:00:00Z"}}},
         {"Ride", "cycling", {{"0", "0", "2024-05-02T12:00:00+02:00"}, {"0", "0.01", ""}}}}));
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.activities.size(), 2u);
    EXPECT_EQ(read.activities[0].averageHeartRate, 0);
    EXPECT_EQ(read.activities[1].startUtcSeconds, kMay1Noon + 86400 - 7200);
    // A point without a time still counts for the distance.
    EXPECT_NEAR(read.activities[1].distanceMetres, kStepMetres, 1e-6);
}

TEST(GpxReader, SkipsPointsThatMakeNoSense) {
    const ActivityReadResult read = Read(GpxText({{"",
                                                   "",
                                                   {{"0", "0", "2024-05-01T12:00:00Z", 120},
                                                    {"NaN", "0.5", "2024-05-01T12:01:00Z", 200},
                                                    {"91", "0", "2024-05-01T12:02:00Z", 200},
                                                    {"0", "181", "2024-05-01T12:02:00Z", 200},
                                                    {"0", "x", "2024-05-01T12:02:00Z", 200},
                                                    {"0", "0.3", "2024-05-01T11:00:00Z", 200},
                                                    {"0", "0.3", "2024-13-01T12:00:00Z", 200},
                                                    {"0", "0.01", "2024-05-01T12:10:00Z", 130}}}}));
    ASSERT_TRUE(read.Ok());
    EXPECT_NEAR(read.activities[0].distanceMetres, kStepMetres, 1e-6);
    EXPECT_DOUBLE_EQ(read.activities[0].durationSeconds, 600.0);
    EXPECT_EQ(read.activities[0].averageHeartRate, 125);
}

TEST(TcxReader, AddsUpTheLaps) {
    const ActivityReadResult read =
        Read(TcxText({{"Running",
                       "2024-05-01T12:00:00Z",
                       {{"2024-05-01T12:00:00Z", "300.5", "1000.25", {140, 150}},
                        {"2024-05-01T12:05:00Z", "299.5", "999.75", {160}}}},
                      {"Biking", "not a time", {{"2024-05-03T12:00:00Z", "60", "500", {}}}}}));
    ASSERT_TRUE(read.Ok()) << std::string(read.failure.begin(), read.failure.end());
    ASSERT_EQ(read.activities.size(), 2u);
    EXPECT_EQ(read.activities[0].startUtcSeconds, kMay1Noon);
    EXPECT_DOUBLE_EQ(read.activities[0].distanceMetres, 2000.0);
    EXPECT_DOUBLE_EQ(read.activities[0].durationSeconds, 600.0);
    EXPECT_EQ(read.activities[0].averageHeartRate, 150);
    EXPECT_EQ(read.activities[0].sport, u"Running");
    // Without a readable Id the first lap's start counts.
    EXPECT_EQ(read.activities[1].startUtcSeconds, kMay1Noon + 2 * 86400);
    EXPECT_EQ(read.activities[1].averageHeartRate, 0);
}

// Each damaged or foreign file gives one reason and no activity.
TEST(ActivityFileReader, RefusesBadFilesWhole) {
    const std::string goodGpx = GpxText({{"", "", {{"0", "0", "2024-05-01T12:00:00Z"}}}});
    const struct {
        std::string text;
        std::u16string reasonStart;
    } cases[] = {
        {goodGpx.substr(0, goodGpx.size() / 2), u"damaged XML at line"},
        {goodGpx + "<trailing/>", u"damaged XML at line"},
        {"<html><body/></html>", u"an XML file that is neither GPX nor TCX"},
        {"<gpx xmlns=\"http://example.com\"/>", u"an XML file that is neither GPX nor TCX"},
        {GpxText({}), u"no track in the GPX file"},
        {GpxText({{"", "", {{"0", "0", ""}}}}), u"track 1 has no point with a valid"},
        {GpxText({{"", "", {{"NaN", "0", "2024-05-01T12:00:00Z"}}}}), u"track 1 has no point"},
        {TcxText({}), u"no activity in the TCX file"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {}}}), u"an activity has no laps"},
        {TcxText({{"Running", "x", {{"", "60", "500", {}}}}}), u"an activity has no valid start"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {{"", "60", "-1", {}}}}}),
         u"a lap has no valid DistanceMeters"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {{"", "NaN", "5", {}}}}}),
         u"a lap has no valid DistanceMeters"},
    };
    for (const auto& c : cases) {
        const ActivityReadResult read = Read(c.text);
        EXPECT_FALSE(read.Ok()) << c.text;
        EXPECT_TRUE(read.activities.empty());
        EXPECT_EQ(read.failure.substr(0, c.reasonStart.size()), c.reasonStart) << c.text;
    }
}

} // namespace
} // namespace fellstride::import
