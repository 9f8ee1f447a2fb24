// GPX and TCX: what each activity of a file adds up to, and how points and
// files that make no sense are handled.

#include "import/ActivityFileReader.h"
#include "import/TrackBuilder.h"
#include "platform/core/Utf8.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

namespace fellstride::import {
namespace {

using namespace test;

// 0.01 degree of longitude on the equator.
const double kStepMetres = GreatCircleMetres(0, 0, 0, 0.01);

// Each test passes its text through Bytes, so the reader gets raw file bytes.
ActivityReadResult Read(const std::string& text) {
    return ReadActivityFile(Bytes(text));
}

TEST(GreatCircle, UsesTheMeanEarthRadius) {
    // One step is R times 0.01 degree in radians with R = 6371008.8 m: 6371008.8 × 1.7453e-4 ≈
    // 1111.95 m.
    EXPECT_NEAR(kStepMetres, 6371008.8 * 0.01 * 3.14159265358979 / 180, 1e-6);
    // A quarter of a meridian.
    EXPECT_NEAR(GreatCircleMetres(0, 10, 90, 10), 6371008.8 * 3.14159265358979 / 2, 1e-3);
}

// Three points one step apart along the equator, from 12:00:00 to 12:10:30. Expected results: 2
// steps of distance, 630 s, and an average of (140 + 150) / 2 = 145. The third point's heart rate
// of 0 counts as no reading.
TEST(GpxReader, SumsConsecutivePointsAndTimesFirstToLast) {
    const ActivityReadResult read = Read(GpxText({{"Morning run",
                                                   "running",
                                                   {{"0", "0", "2024-05-01T12:00:00Z", 140},
                                                    {"0", "0.01", "2024-05-01T12:05:00Z", 150},
                                                    {"0", "0.02", "2024-05-01T12:10:30Z", 0}}}}));
    ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
    ASSERT_EQ(read.activities.size(), 1u);
    const ImportedActivity& run = read.activities[0];
    EXPECT_EQ(run.startUtcSeconds, kMay1Noon);
    EXPECT_NEAR(run.distanceMetres, 2 * kStepMetres, 1e-6);
    EXPECT_DOUBLE_EQ(run.durationSeconds, 630.0);
    EXPECT_EQ(run.averageHeartRate, 145);
    EXPECT_EQ(run.sport, u"running");
    EXPECT_EQ(run.name, u"Morning run");
    ASSERT_EQ(run.track.size(), 3u);
    // Track times are absolute seconds, so 12:05 is kMay1Noon + 300.
    EXPECT_DOUBLE_EQ(run.track[1].time, kMay1Noon + 300.0);
    EXPECT_DOUBLE_EQ(run.track[1].longitude, 0.01);
    // Track distance adds up along the points, so the third point carries both steps.
    EXPECT_NEAR(run.track[2].distance, 2 * kStepMetres, 1e-6);
    EXPECT_DOUBLE_EQ(run.track[1].elevation, 400.0);
    EXPECT_DOUBLE_EQ(run.track[1].heartRate, 150.0);
    EXPECT_FALSE(HasValue(run.track[2].heartRate));
}

// Two trk elements give two activities.
TEST(GpxReader, EachTrackIsOneActivity) {
    const ActivityReadResult read = Read(GpxText(
        {{"", "", {{"0", "0", "2024-05-01T12:00:00Z"}}},
         {"Ride", "cycling", {{"0", "0", "2024-05-02T12:00:00+02:00"}, {"0", "0.01", ""}}}}));
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.activities.size(), 2u);
    EXPECT_EQ(read.activities[0].averageHeartRate, 0);
    // 12:00+02:00 is 10:00 UTC on May 2, which is kMay1Noon + 86400 − 7200.
    EXPECT_EQ(read.activities[1].startUtcSeconds, kMay1Noon + 86400 - 7200);
    // A point without a time still counts for the distance.
    EXPECT_NEAR(read.activities[1].distanceMetres, kStepMetres, 1e-6);
}

// A position that makes no sense is dropped, the point's time and heart rate
// stay; a time that goes back or is no time drops the point.
TEST(GpxReader, SkipsWhatMakesNoSense) {
    // Latitude NaN, latitude 91, longitude 181 and longitude "x" lose only their position, so
    // their time and their 200 stay. The 11:00 point goes back in time and the month-13 point has
    // no valid time, so both are dropped whole: 8 points leave 6.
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
    // Only the first and last points have positions, one step apart.
    EXPECT_NEAR(read.activities[0].distanceMetres, kStepMetres, 1e-6);
    EXPECT_DOUBLE_EQ(read.activities[0].durationSeconds, 600.0);
    // Heart rates 120 + 4 × 200 + 130 = 1050 over 6 points give 175; 600 s is 12:00 to 12:10.
    EXPECT_EQ(read.activities[0].averageHeartRate, 175);
    EXPECT_EQ(read.activities[0].track.size(), 6u);
}

// The first activity sums its laps: 300.5 + 299.5 = 600 s and 1000.25 + 999.75 = 2000 m. Its heart
// rate averages the three track points, 140, 150 and 160, to 150. The second activity's Id is not
// a time and it has no heart rates.
TEST(TcxReader, AddsUpTheLaps) {
    const ActivityReadResult read =
        Read(TcxText({{"Running",
                       "2024-05-01T12:00:00Z",
                       {{"2024-05-01T12:00:00Z", "300.5", "1000.25", {140, 150}},
                        {"2024-05-01T12:05:00Z", "299.5", "999.75", {160}}}},
                      {"Biking", "not a time", {{"2024-05-03T12:00:00Z", "60", "500", {}}}}}));
    ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
    ASSERT_EQ(read.activities.size(), 2u);
    EXPECT_EQ(read.activities[0].startUtcSeconds, kMay1Noon);
    EXPECT_DOUBLE_EQ(read.activities[0].distanceMetres, 2000.0);
    EXPECT_DOUBLE_EQ(read.activities[0].durationSeconds, 600.0);
    EXPECT_EQ(read.activities[0].averageHeartRate, 150);
    EXPECT_EQ(read.activities[0].sport, u"Running");
    // Without a readable Id the first lap's start counts.
    EXPECT_EQ(read.activities[1].startUtcSeconds, kMay1Noon + 2 * 86400);
    EXPECT_EQ(read.activities[1].averageHeartRate, 0);
    ASSERT_EQ(read.activities[0].laps.size(), 2u);
    EXPECT_DOUBLE_EQ(read.activities[0].laps[1].startTime, kMay1Noon + 300.0);
    EXPECT_DOUBLE_EQ(read.activities[0].laps[1].distanceMetres, 999.75);
    EXPECT_EQ(read.activities[0].track.size(), 3u);
}

// Each damaged or foreign file, or one with nothing to read, gives one reason
// and no activity.
TEST(ActivityFileReader, RefusesBadFilesWhole) {
    const std::string goodGpx = GpxText({{"", "", {{"0", "0", "2024-05-01T12:00:00Z"}}}});
    // Each case needs only the start of the reason to match, so text after the prefix, such as a
    // line number, is free.
    const struct {
        std::string text;
        std::u16string reasonStart;
    } cases[] = {
        {goodGpx.substr(0, goodGpx.size() / 2), u"damaged XML at line"},
        {goodGpx + "<trailing/>", u"damaged XML at line"},
        {"<html><body/></html>", u"an XML file that is neither GPX nor TCX"},
        {"<gpx xmlns=\"http://example.com\"/>", u"an XML file that is neither GPX nor TCX"},
        {GpxText({}), u"no track in the GPX file"},
        {GpxText({{"", "", {{"0", "0", ""}}}}), u"track 1 has no point with a valid time"},
        {GpxText({{"", "", {{"0", "0", "x"}}}}), u"track 1 has no point with a valid time"},
        {GpxText(
             {{"", "", {{"0", "0", "2024-05-01T12:00:00Z"}, {"80", "0", "2024-05-01T12:00:01Z"}}}}),
         u"track 1 moves only in jumps no one can make (GPS glitches)"},
        {TcxText({}), u"no activity in the TCX file"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {}}}), u"activity 1 has no laps"},
        {TcxText({{"Running", "x", {{"", "60", "500", {}}}}}), u"activity 1 has no valid start"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {{"", "60", "-1", {}}}}}),
         u"activity 1 has a lap without a valid DistanceMeters"},
        {TcxText({{"Running", "2024-05-01T12:00:00Z", {{"", "NaN", "5", {}}}}}),
         u"activity 1 has a lap without a valid DistanceMeters"},
    };
    for (const auto& c : cases) {
        const ActivityReadResult read = Read(c.text);
        EXPECT_FALSE(read.Ok()) << c.text;
        EXPECT_TRUE(read.activities.empty());
        // If the reason is shorter than the prefix, substr returns it whole and the comparison
        // fails.
        EXPECT_EQ(read.failure.English().substr(0, c.reasonStart.size()), c.reasonStart) << c.text;
    }
}

// Builds a GPX file from a literal root start tag, so a case can set the namespaces and version
// itself.
std::string Gpx(const std::string& root, const std::string& tracks) {
    return "<?xml version=\"1.0\"?>\n" + root + tracks + "</gpx>\n";
}

// A GPX 1.1 root that also declares the gpxdata prefix, which the heart-rate case uses.
constexpr const char* kGpx11 = "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
                               "xmlns:gpxdata=\"http://www.cluetrust.com/XML/GPXDATA/1/0\">";

// Files real devices and programs write that a stricter reading would lose.
TEST(ActivityFileReader, ReadsWhatEachFileHolds) {
    // Two timed points one step apart, 300 s apart.
    const std::string twoPoints =
        "<trk><trkseg><trkpt lat=\"0\" lon=\"0\"><time>2024-05-01T12:00:00Z</time></trkpt>"
        "<trkpt lat=\"0\" lon=\"0.01\"><time>2024-05-01T12:05:00Z</time></trkpt></trkseg></trk>";
    // One lap of 600 s and 3000 m, used for both legs of the multisport case.
    const std::string tcxLeg = "<Lap StartTime=\"2024-05-01T12:00:00Z\"><TotalTimeSeconds>600"
                               "</TotalTimeSeconds><DistanceMeters>3000</DistanceMeters></Lap>";
    // Each case gives the expected activity count and the first activity's metres, seconds and
    // heart rate. damage is the English text of what was skipped without refusing the file, or
    // empty when nothing was.
    const struct {
        const char* label;
        std::string text;
        std::size_t activities;
        double metres;
        double seconds;
        int heartRate;
        std::u16string damage;
    } cases[] = {
        {"GPX without a namespace", Gpx("<gpx version=\"1.0\">", twoPoints), 1, kStepMetres, 300, 0,
         u""},
        {"gpxdata heart rate",
         Gpx(kGpx11, "<trk><trkseg><trkpt lat=\"0\" lon=\"0\"><time>2024-05-01T12:00:00Z</time>"
                     "<extensions><gpxdata:hr>151</gpxdata:hr></extensions></trkpt>"
                     "</trkseg></trk>"),
         1, 0, 0, 151, u""},
        {"a point without a position keeps its time",
         Gpx(kGpx11, "<trk><trkseg><trkpt lat=\"0\" lon=\"0\"><time>2024-05-01T12:00:00Z</time>"
                     "</trkpt><trkpt><time>2024-05-01T12:00:11Z</time></trkpt></trkseg></trk>"),
         1, 0, 11, 0, u""},
        {"a track without times is left out alone",
         Gpx(kGpx11, "<trk><name>ACTIVE LOG</name><trkseg><trkpt lat=\"0\" lon=\"0\"/></trkseg>"
                     "</trk>" +
                         twoPoints),
         1, kStepMetres, 300, 0, u"track 1 has no point with a valid time"},
        {"tracks without times are named together",
         Gpx(kGpx11, "<trk/><trk><trkseg><trkpt lat=\"0\" lon=\"0\"/></trkseg></trk>" + twoPoints +
                         "<trk/>"),
         1, kStepMetres, 300, 0, u"tracks 1, 2 and 4 have no point with a valid time"},
        {"a GPS glitch adds no distance",
         Gpx(kGpx11,
             "<trk><trkseg><trkpt lat=\"0\" lon=\"0\"><time>2024-05-01T12:00:00Z</time></trkpt>"
             "<trkpt lat=\"0\" lon=\"0.01\"><time>2024-05-01T12:05:00Z</time></trkpt>"
             "<trkpt lat=\"5\" lon=\"5\"><time>2024-05-01T12:05:01Z</time></trkpt>"
             "<trkpt lat=\"0\" lon=\"0.01\"><time>2024-05-01T12:05:02Z</time></trkpt>"
             "</trkseg></trk>"),
         1, kStepMetres, 302, 0, u""},
        {"TCX multisport: one activity per leg",
         "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/"
         "TrainingCenterDatabase/v2\"><Activities><MultiSportSession>"
         "<Id>2024-05-01T12:00:00Z</Id><FirstSport><Activity Sport=\"Running\">"
         "<Id>2024-05-01T12:00:00Z</Id>" +
             tcxLeg +
             "</Activity></FirstSport>"
             "<NextSport><Transition><TotalTimeSeconds>60</TotalTimeSeconds></Transition>"
             "<Activity Sport=\"Biking\"><Id>2024-05-01T12:11:00Z</Id>" +
             tcxLeg +
             "</Activity></NextSport></MultiSportSession></Activities></TrainingCenterDatabase>",
         2, 3000, 600, 0, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ActivityReadResult read = Read(c.text);
        ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
        ASSERT_EQ(read.activities.size(), c.activities);
        // Every case's first activity starts at the first timed point or lap, 12:00 UTC on May 1.
        EXPECT_EQ(read.activities[0].startUtcSeconds, kMay1Noon);
        EXPECT_NEAR(read.activities[0].distanceMetres, c.metres, 1e-6);
        EXPECT_DOUBLE_EQ(read.activities[0].durationSeconds, c.seconds);
        EXPECT_EQ(read.activities[0].averageHeartRate, c.heartRate);
        EXPECT_EQ(read.damage.English(), c.damage);
    }
}

TEST(ActivityFileReader, ReadsTheEncodingTheFileDeclares) {
    // These bytes are not valid UTF-8. The expected name results only if the declared windows-1252
    // encoding is used.
    const std::string name = "Caf\xE9 \x80";
    const ActivityReadResult read =
        Read("<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
             GpxText({{name, "", {{"0", "0", "2024-05-01T12:00:00Z"}}}}).substr(38));
    ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
    EXPECT_EQ(read.activities[0].name, u"Caf\u00E9 \u20AC");
}

} // namespace
} // namespace fellstride::import
