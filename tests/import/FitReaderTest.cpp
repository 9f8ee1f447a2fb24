// FIT: sessions become activities with their tracks and laps; damaged,
// chained and incomplete files give what their whole messages make.

#include "import/FitReader.h"
#include "import/ActivityFileReader.h"
#include "platform/core/Utf8.h"
#include "tests/import/FitEncoder.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

namespace fellstride::import {
namespace {

using namespace test;

// Global message numbers of the FIT profile used in raw and hand-built messages below.
constexpr std::uint16_t kFileId = 0;
constexpr std::uint16_t kRecord = 20;

// Only the bytes are passed, with no path, so the reader has to recognise FIT from the content.
ActivityReadResult Read(const std::vector<std::uint8_t>& file) {
    return ReadActivityFile(std::vector<char>(file.begin(), file.end()));
}

// A file id first, then a record whose definition declares developer data, then the record's data.
FitEncoder ActivityWithRecords() {
    FitEncoder encoder;
    encoder.Message(0, kFileId, {{0, 1, 0x00, 4}, {4, 4, 0x86, FitTime(kMay1Noon)}});
    // A record with a developer field, which only has to be skipped.
    encoder.Raw({0x61, 0, 0, kRecord, 0, 1, 3, 1, 0x02, 1, 7, 2, 0});
    // A data record for local type 1: heart rate 150, then the two developer bytes the reader must
    // step over.
    encoder.Raw({0x01, 150, 1, 2});
    return encoder;
}

// The nine ASCII digits are the usual check input for a CRC-16; FitCrc must give the expected
// check value for them.
TEST(FitCrc, MatchesTheCheckValue) {
    const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(FitCrc(text, sizeof text), 0xBB3D);
}

TEST(FitReader, EachSessionIsOneActivity) {
    FitEncoder encoder = ActivityWithRecords();
    // 1234567 cm becomes 12345.67 m and 3723500 ms becomes 3723.5 s; sport 1 is read as "running".
    AddSession(encoder, {FitTime(kMay1Noon), 1234567, 3723500, 1, 151});
    // All-ones fields and 0xFF heart rate are FIT's invalid values and come back as zero, sport 99
    // as an empty name, and the message is written big-endian.
    AddSession(encoder, {FitTime(kMay1Noon + 86400), 0xFFFFFFFF, 0xFFFFFFFF, 99, 0xFF}, true);
    const ActivityReadResult read = Read(encoder.File());
    ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
    ASSERT_EQ(read.activities.size(), 2u);
    const ImportedActivity& run = read.activities[0];
    EXPECT_EQ(run.startUtcSeconds, kMay1Noon);
    EXPECT_DOUBLE_EQ(run.distanceMetres, 12345.67);
    EXPECT_DOUBLE_EQ(run.durationSeconds, 3723.5);
    EXPECT_EQ(run.averageHeartRate, 151);
    EXPECT_EQ(run.sport, u"running");
    // Big-endian fields, invalid values and an unknown sport.
    const ImportedActivity& other = read.activities[1];
    EXPECT_EQ(other.startUtcSeconds, kMay1Noon + 86400);
    EXPECT_EQ(other.distanceMetres, 0.0);
    EXPECT_EQ(other.durationSeconds, 0.0);
    EXPECT_EQ(other.averageHeartRate, 0);
    EXPECT_EQ(other.sport, u"");
}

TEST(FitReader, ReadsChainedFiles) {
    FitEncoder first;
    // Two complete files back to back, each with its own header and CRCs; both sessions are kept,
    // in order.
    AddSession(first, {FitTime(kMay1Noon), 100000, 600000, 2, 0});
    FitEncoder second;
    AddSession(second, {FitTime(kMay1Noon), 200000, 900000, 11, 0});
    std::vector<std::uint8_t> chain = first.File();
    const std::vector<std::uint8_t> tail = second.File();
    chain.insert(chain.end(), tail.begin(), tail.end());
    const ActivityReadResult read = Read(chain);
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.activities.size(), 2u);
    EXPECT_EQ(read.activities[0].sport, u"cycling");
    EXPECT_EQ(read.activities[1].sport, u"walking");
}

TEST(FitReader, EachLegOfAMultisportFileIsAnActivityButNotTheTransitions) {
    FitEncoder encoder;
    AddSession(encoder, {FitTime(kMay1Noon), 500000, 1500000, 5, 0});         // swim
    // Sessions with sport 3 are the transitions here; they yield no activity, so five sessions
    // give three activities.
    AddSession(encoder, {FitTime(kMay1Noon + 1500), 0, 120000, 3, 0});        // transition
    AddSession(encoder, {FitTime(kMay1Noon + 1620), 4000000, 4000000, 2, 0}); // ride
    AddSession(encoder, {FitTime(kMay1Noon + 5620), 0, 60000, 3, 0});         // transition
    AddSession(encoder, {FitTime(kMay1Noon + 5680), 1000000, 2700000, 1, 0}); // run
    const ActivityReadResult read = Read(encoder.File());
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.activities.size(), 3u);
    EXPECT_EQ(read.activities[0].sport, u"swimming");
    EXPECT_EQ(read.activities[1].sport, u"cycling");
    EXPECT_EQ(read.activities[1].startUtcSeconds, kMay1Noon + 1620);
    EXPECT_EQ(read.activities[2].sport, u"running");
}

// Joins two whole files into one chained FIT stream.
std::vector<std::uint8_t> Chain(const std::vector<std::uint8_t>& first,
                                const std::vector<std::uint8_t>& second) {
    std::vector<std::uint8_t> chain = first;
    chain.insert(chain.end(), second.begin(), second.end());
    return chain;
}

// A ten-minute run: file id, a record a minute (heart rate 255 in the
// second), two laps, then the session.
FitEncoder TenMinuteRun(std::uint32_t start, bool laps, bool session) {
    FitEncoder encoder;
    AddFileId(encoder, start);
    // Eleven records, minutes 0 to 10: 15000 cm a minute reaches 1500 m at minute 10, the
    // longitude creeps 0.002 degrees a minute, and heart rate is 140 plus the minute except 255 at
    // minute 1.
    for (std::uint32_t minute = 0; minute <= 10; ++minute) {
        AddRecord(encoder,
                  {start + minute * 60, 47.0, 8.0 + minute * 0.002,
                   static_cast<std::uint8_t>(minute == 1 ? 255 : 140 + minute), minute * 15000});
    }
    if (laps) {
        // Two five-minute laps of 1000 m and 500 m at 140 and 160, adding up to the session's 1500
        // m, 600 s and 150.
        AddLap(encoder, {start, 100000, 300000, 1, 140});
        AddLap(encoder, {start + 300, 50000, 300000, 1, 160});
    }
    if (session) {
        AddSession(encoder, {start, 150000, 600000, 1, 150});
    }
    return encoder;
}

// What ExpectRead checks: the activity count, the first activity's totals and the damage text.
struct Expected {
    std::size_t activities;
    long long start;
    double metres;
    double seconds;
    int heartRate;
    std::u16string damage;
};

// Only the first activity is checked, so cases with two activities test just their count beyond
// it.
void ExpectRead(const std::vector<std::uint8_t>& file, const Expected& expected,
                const char* label) {
    SCOPED_TRACE(label);
    const ActivityReadResult read = Read(file);
    ASSERT_TRUE(read.Ok()) << ToUtf8(read.failure.English());
    ASSERT_EQ(read.activities.size(), expected.activities);
    const ImportedActivity& first = read.activities[0];
    EXPECT_EQ(first.startUtcSeconds, expected.start);
    EXPECT_NEAR(first.distanceMetres, expected.metres, 0.01);
    EXPECT_NEAR(first.durationSeconds, expected.seconds, 0.01);
    EXPECT_EQ(first.averageHeartRate, expected.heartRate);
    EXPECT_EQ(read.damage.English(), expected.damage);
}

// Damaged, chained and incomplete files give what their whole messages make.
TEST(FitReader, ReadsEveryFileAsFarAsItIsWhole) {
    const std::uint32_t start = FitTime(kMay1Noon);
    const std::vector<std::uint8_t> run = TenMinuteRun(start, true, true).File();
    std::vector<std::uint8_t> badCrc = run;
    // Flipping a bit of the last byte spoils only the file CRC; every message is still read and
    // the damage is reported.
    badCrc.back() ^= 0x01;
    std::vector<std::uint8_t> badHeader = run;
    // Byte 12 is the first byte of the header CRC, which the file CRC also covers, so both damages
    // are reported.
    badHeader[12] ^= 0x01;
    // Cut inside the session message, then again inside the laps.
    const std::vector<std::uint8_t> cutSession(run.begin(), run.end() - 10);
    // Session and lap messages are 43 bytes each (24 of definition, 19 of data); 10 bytes cut the
    // 2-byte CRC and 8 bytes of the session, 70 cut the CRC, the whole session and 25 bytes of the
    // second lap. In the records-only totals heart rate 145 comes from 140 and 142 to 150 (minute
    // 1 has no reading): 1454 / 10 = 145.4.
    const std::vector<std::uint8_t> cutLaps(run.begin(), run.end() - 70);
    std::vector<std::uint8_t> damagedSecond = TenMinuteRun(start + 86400, true, true).File();
    // Halving the second file of the chain cuts it mid-message.
    damagedSecond.resize(damagedSecond.size() / 2);

    FitEncoder settings;
    // A file id with type 2 and no session, lap or record.
    settings.Message(0, kFileId, {{0, 1, 0x00, 2}});
    FitEncoder undated;
    // Start time 5000 with no file id or correlation, so there is nothing to give it a calendar
    // date.
    AddSession(undated, {5000, 100000, 600000, 1, 0});

    FitEncoder noTimer;
    // The first session has no timer total and no heart rate reading (255); the second, with local
    // type 5, has only a start time and field 7, so its duration comes from field 7.
    AddSession(noTimer, {start, 100000, 0xFFFFFFFF, 1, 255});
    noTimer.Message(5, 18, {{2, 4, 0x86, start}, {7, 4, 0x86, 3723000}});
    FitEncoder noStart = TenMinuteRun(start, false, false);
    // A session with only a timestamp and 1500 m; the expectation takes its start, duration and
    // heart rate 145 from the records.
    noStart.Message(5, 18, {{253, 4, 0x86, start + 600}, {9, 4, 0x86, 150000}});

    const struct {
        const char* label;
        std::vector<std::uint8_t> file;
        Expected expected;
    } cases[] = {
        {"whole", run, {1, kMay1Noon, 1500, 600, 150, u""}},
        {"bad CRC", badCrc, {1, kMay1Noon, 1500, 600, 150, u"the file's CRC does not match"}},
        {"bad header CRC",
         badHeader,
         {1, kMay1Noon, 1500, 600, 150,
          u"the file's header is damaged; the file's CRC does not match"}},
        // Without the session the laps add up; without laps too, the records.
        {"cut in the session",
         cutSession,
         {1, kMay1Noon, 1500, 600, 150, u"the file's end is damaged"}},
        {"cut in the laps", cutLaps, {1, kMay1Noon, 1500, 600, 145, u"the file's end is damaged"}},
        {"no session",
         TenMinuteRun(start, true, false).File(),
         {1, kMay1Noon, 1500, 600, 150, u""}},
        {"records only",
         TenMinuteRun(start, false, false).File(),
         {1, kMay1Noon, 1500, 600, 145, u""}},
        {"chain with a damaged second file",
         Chain(run, damagedSecond),
         {2, kMay1Noon, 1500, 600, 150, u"the file's end is damaged"}},
        // A file of a chain without any activity is no damage.
        {"chain with a settings file",
         Chain(run, settings.File()),
         {1, kMay1Noon, 1500, 600, 150, u""}},
        {"chain with an undated file",
         Chain(run, undated.File()),
         {1, kMay1Noon, 1500, 600, 150, u"a file of the chain: the file has no calendar date"}},
        {"timer time falls back to elapsed time", noTimer.File(), {2, kMay1Noon, 1000, 0, 0, u""}},
        {"session without a start time", noStart.File(), {1, kMay1Noon, 1500, 600, 145, u""}},
    };
    // Every case must read without failure; only the damage text tells them apart.
    for (const auto& c : cases) {
        ExpectRead(c.file, c.expected, c.label);
    }
    // The second session of noTimer: elapsed time stands in for timer time.
    EXPECT_DOUBLE_EQ(Read(noTimer.File()).activities[1].durationSeconds, 3723.0);
}

TEST(FitReader, KeepsTheTrackAndLapsOfEachSession) {
    const std::uint32_t start = FitTime(kMay1Noon);
    // A multisport file: two legs, each with its records and lap.
    FitEncoder encoder;
    // Records are assigned to the session that follows them: two records, a lap and a session per
    // leg.
    AddRecord(encoder, {start, 47.0, 8.0, 120, 0});
    AddRecord(encoder, {start + 60, 47.0, 8.01, 255, 75000});
    AddLap(encoder, {start, 75000, 60000, 5, 120});
    AddSession(encoder, {start, 75000, 60000, 5, 120});
    AddRecord(encoder, {start + 4000, 47.0, 8.01, 150, 75000});
    // Its device distance of 900000 cm less the leg's first 75000 cm gives 8250 m.
    AddRecord(encoder, {start + 4600, 47.0, 8.1, 152, 900000});
    AddLap(encoder, {start + 4000, 825000, 600000, 2, 151});
    AddSession(encoder, {start + 4000, 825000, 600000, 2, 151});
    const ActivityReadResult read = Read(encoder.File());
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.activities.size(), 2u);
    const ImportedActivity& swim = read.activities[0];
    const ImportedActivity& ride = read.activities[1];
    EXPECT_EQ(swim.sport, u"swimming");
    EXPECT_EQ(ride.sport, u"cycling");
    ASSERT_EQ(swim.track.size(), 2u);
    ASSERT_EQ(ride.track.size(), 2u);
    EXPECT_NEAR(swim.track[1].longitude, 8.01, 1e-6);
    EXPECT_DOUBLE_EQ(swim.track[1].distance, 750.0);
    EXPECT_FALSE(HasValue(swim.track[1].heartRate)); // 255: no reading
    EXPECT_DOUBLE_EQ(ride.track[0].time, kMay1Noon + 4000.0);
    // Distances count from the leg's start.
    EXPECT_DOUBLE_EQ(ride.track[1].distance, 8250.0);
    ASSERT_EQ(ride.laps.size(), 1u);
    EXPECT_DOUBLE_EQ(ride.laps[0].startTime, kMay1Noon + 4000.0);
    EXPECT_DOUBLE_EQ(ride.laps[0].distanceMetres, 8250.0);
    EXPECT_DOUBLE_EQ(ride.laps[0].durationSeconds, 600.0);
    EXPECT_DOUBLE_EQ(ride.laps[0].averageHeartRate, 151.0);
}

// Device time counts seconds since power-on; the calendar comes from a
// timestamp correlation or the file's creation time.
TEST(FitReader, DatesDeviceTime) {
    // Start times near 5000 seconds are device time, not calendar time.
    const std::uint32_t powerOn = 5000;
    FitEncoder correlated = TenMinuteRun(powerOn, false, true);
    // The correlation maps device time powerOn + 100 to the calendar time kMay1Noon + 100, so
    // powerOn itself lands on kMay1Noon.
    AddTimestampCorrelation(correlated, FitTime(kMay1Noon) + 100, powerOn + 100);
    FitEncoder created;
    AddFileId(created, FitTime(kMay1Noon));
    AddSession(created, {powerOn, 150000, 600000, 1, 150});
    FitEncoder undated;
    AddSession(undated, {powerOn, 150000, 600000, 1, 150});

    EXPECT_EQ(Read(correlated.File()).activities.at(0).startUtcSeconds, kMay1Noon);
    EXPECT_EQ(Read(created.File()).activities.at(0).startUtcSeconds, kMay1Noon);
    EXPECT_EQ(Read(undated.File()).failure.English(), u"the file has no calendar date");
}

TEST(FitReader, RefusesFilesWithNothingWhole) {
    FitEncoder encoder = ActivityWithRecords();
    AddSession(encoder, {FitTime(kMay1Noon), 100000, 600000, 1, 0});
    const std::vector<std::uint8_t> good = encoder.File();
    // The 14-byte header and only 6 bytes of the first record.
    const std::vector<std::uint8_t> cutHeader(good.begin(), good.begin() + 20);
    FitEncoder noDefinition;
    // A data record for local type 3 with no definition before it.
    noDefinition.Raw({0x03, 1, 2, 3});
    FitEncoder overrun;
    // A definition with one 200-byte field, followed by a data record that has only three bytes.
    overrun.Raw({0x40, 0, 0, 18, 0, 1, 9, 200, 0x86, 0x00, 1, 2, 3});
    FitEncoder badOrder;
    // Architecture byte 7, which is neither 0 (little-endian) nor 1 (big-endian).
    badOrder.Raw({0x40, 0, 7, 18, 0, 0});
    FitEncoder noStart;
    // A session with only a distance: no start time, no records and no file id to supply one.
    noStart.Message(0, 18, {{9, 4, 0x86, 100}});
    FitEncoder settingsOnly;
    settingsOnly.Message(0, kFileId, {{0, 1, 0x00, 2}});
    // Hundreds of km in a second, back and forth.
    FitEncoder glitches;
    // The distance field is all ones, so movement comes from the positions alone: seven degrees of
    // latitude, about 780 km, in one second and back.
    AddRecord(glitches, {FitTime(kMay1Noon), 47.0, 8.0, 0, 0xFFFFFFFF});
    AddRecord(glitches, {FitTime(kMay1Noon) + 1, 40.0, 8.0, 0, 0xFFFFFFFF});
    AddRecord(glitches, {FitTime(kMay1Noon) + 2, 47.0, 8.0, 0, 0xFFFFFFFF});

    constexpr std::u16string_view kNothing = u"no session, lap or record in the FIT file";
    const std::u16string cutEnd = std::u16string(kNothing) + u" (the file's end is damaged)";
    const struct {
        std::vector<std::uint8_t> file;
        std::u16string reason;
    } cases[] = {
        {cutHeader, cutEnd},
        {noDefinition.File(), cutEnd},
        {overrun.File(), cutEnd},
        {badOrder.File(), cutEnd},
        {noStart.File(), u"a session has no start time"},
        {settingsOnly.File(), std::u16string(kNothing)},
        {glitches.File(), u"an activity moves only in jumps no one can make (GPS glitches)"},
    };
    // Each file must be refused with its reason and yield no activity at all.
    for (const auto& c : cases) {
        const ActivityReadResult read = Read(c.file);
        EXPECT_EQ(read.failure.English(), c.reason);
        EXPECT_TRUE(read.activities.empty());
    }
}

} // namespace
} // namespace fellstride::import
