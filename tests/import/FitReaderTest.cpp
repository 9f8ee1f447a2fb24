// FIT: sessions become activities; a file whose bytes do not hold together is
// refused whole.

#include "import/FitReader.h"
#include "import/ActivityFileReader.h"
#include "tests/import/FitEncoder.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

namespace fellstride::import {
namespace {

using namespace test;

constexpr std::uint16_t kFileId = 0;
constexpr std::uint16_t kRecord = 20;

ActivityReadResult Read(const std::vector<std::uint8_t>& file) {
    return ReadActivityFile(std::vector<char>(file.begin(), file.end()));
}

FitEncoder ActivityWithRecords() {
    FitEncoder encoder;
    encoder.Message(0, kFileId, {{0, 1, 0x00, 4}, {4, 4, 0x86, FitTime(kMay1Noon)}});
    // A record with a developer field, which only has to be skipped.
    encoder.Raw({0x61, 0, 0, kRecord, 0, 1, 3, 1, 0x02, 1, 7, 2, 0});
    encoder.Raw({0x01, 150, 1, 2});
    return encoder;
}

TEST(FitCrc, MatchesTheCheckValue) {
    const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(FitCrc(text, sizeof text), 0xBB3D);
}

TEST(FitReader, EachSessionIsOneActivity) {
    FitEncoder encoder = ActivityWithRecords();
    AddSession(encoder, {FitTime(kMay1Noon), 1234567, 3723500, 1, 151});
    AddSession(encoder, {FitTime(kMay1Noon + 86400), 0xFFFFFFFF, 0xFFFFFFFF, 99, 0xFF}, true);
    const ActivityReadResult read = Read(encoder.File());
    ASSERT_TRUE(read.Ok()) << std::string(read.failure.begin(), read.failure.end());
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

TEST(FitReader, RefusesDamagedFilesWhole) {
    FitEncoder encoder = ActivityWithRecords();
    AddSession(encoder, {FitTime(kMay1Noon), 100000, 600000, 1, 0});
    const std::vector<std::uint8_t> good = encoder.File();

    std::vector<std::uint8_t> flipped = good;
    flipped[40] ^= 0x01;
    std::vector<std::uint8_t> badHeaderCrc = good;
    badHeaderCrc[12] ^= 0x01;
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 5);
    FitEncoder noDefinition;
    noDefinition.Raw({0x03, 1, 2, 3});
    FitEncoder overrun;
    overrun.Raw({0x40, 0, 0, 18, 0, 1, 9, 200, 0x86, 0x00, 1, 2, 3});
    FitEncoder badOrder;
    badOrder.Raw({0x40, 0, 7, 18, 0, 0});
    FitEncoder noStart;
    noStart.Message(0, 18, {{9, 4, 0x86, 100}});
    FitEncoder settingsOnly;
    settingsOnly.Message(0, kFileId, {{0, 1, 0x00, 2}});

    const struct {
        std::vector<std::uint8_t> file;
        std::u16string reason;
    } cases[] = {
        {flipped, u"the FIT file's CRC does not match (damaged file)"},
        {badHeaderCrc, u"the FIT header's CRC does not match"},
        {cut, u"the FIT file is cut short"},
        {noDefinition.File(), u"a FIT data message comes before its definition"},
        {overrun.File(), u"a FIT record runs past the end of the data"},
        {badOrder.File(), u"a FIT definition names an unknown byte order"},
        {noStart.File(), u"a FIT session has no start time"},
        {settingsOnly.File(), u"no session in the FIT file"},
    };
    for (const auto& c : cases) {
        const ActivityReadResult read = Read(c.file);
        EXPECT_EQ(read.failure, c.reason);
        EXPECT_EQ(read.activities.empty(), !c.reason.empty());
    }
}

} // namespace
} // namespace fellstride::import
