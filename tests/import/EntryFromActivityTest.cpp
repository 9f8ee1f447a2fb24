// From an activity to a log entry: units, activity, location, notes, and the
// values an entry cannot hold.

#include "import/EntryFromActivity.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "tests/import/TrackFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace fellstride::import {
namespace {

using namespace test;

// Both helpers call EntryFromActivity with the fixture's m_appInfo and m_prefs, so a test changes
// either one before calling them to see its effect on the mapping.
class EntryFromActivityTest : public ::testing::Test {
protected:
    // Maps an activity that must be accepted: the EXPECT makes the test fail if EntryFromActivity
    // returns any failure text, yet the filled entry is returned either way.
    ImportedEntry Map(const ImportedActivity& activity) {
        ImportedEntry out;
        const UserText failure = EntryFromActivity(activity, m_appInfo, m_prefs, out);
        EXPECT_EQ(failure.English(), u"");
        return out;
    }
    // For activities that must be refused: only the English failure text is kept, and the entry it
    // filled is thrown away.
    std::u16string Failure(const ImportedActivity& activity) {
        ImportedEntry out;
        return EntryFromActivity(activity, m_appInfo, m_prefs, out).English();
    }

    // A fresh copy per test, so SetActivityName calls in one test never reach another.
    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
    // A default weight that imported entries must not take.
    DisplayPrefs m_prefs{0, 150, 0};
};

TEST_F(EntryFromActivityTest, ChoosesTheActivityFromTheSport) {
    // Slot 4 gets a swimming name here so that swimming sports have an activity to land on; the
    // cases show matching ignores case and surrounding spaces, accepts partial words such as "run"
    // or "Ride", and sends empty or unknown sports to slot 3.
    m_appInfo.SetActivityName(4, u"Swimming");
    const struct {
        std::u16string sport;
        int activity;
    } cases[] = {
        {u"running", 0},
        {u"Running", 0},
        {u"cycling", 2},
        {u"Biking", 2},
        {u"walking", 1},
        {u"hiking", 1},
        {u"run", 0},
        {u"SWIMMING", 4},
        {u"rowing", 3},
        {u"", 3},
        {u"other", 3},
        {u" bike ", 2},
        {u"road_biking", 2},
        {u"mountain biking", 2},
        {u"e_biking", 2},
        {u"VirtualRide", 2},
        {u"trail_running", 0},
        {u"Treadmill Run", 0},
        {u"nordic-walking", 1},
        {u"open_water_swimming", 4},
        {u"generic", 3},
    };
    for (const auto& c : cases) {
        // The sport is narrowed to a std::string one char16_t at a time only to label a failure,
        // which reads correctly for these ASCII names.
        EXPECT_EQ(ChooseActivity(c.sport, m_appInfo), c.activity)
            << std::string(c.sport.begin(), c.sport.end());
    }
    // The nearest activity is the one of the same kind, whatever its name.
    m_appInfo.SetActivityName(2, u"Cycling");
    EXPECT_EQ(ChooseActivity(u"road_biking", m_appInfo), 2);
    // Without "Other", and without any bike, it falls back to "Run".
    m_appInfo.SetActivityName(3, u"");
    m_appInfo.SetActivityName(2, u"");
    EXPECT_EQ(ChooseActivity(u"rowing", m_appInfo), 0);
    EXPECT_EQ(ChooseActivity(u"cycling", m_appInfo), 0);
}

TEST_F(EntryFromActivityTest, FillsTheEntryInTheUnitOfNewEntries) {
    // In order: start time, 42195 metres, 3723.4 seconds, heart rate 151, the sport and a name
    // that becomes the location.
    ImportedActivity ride{kMay1Noon, 42195.0,    3723.4,
                          151,       u"cycling", u"A name longer than the location field holds",
                          {},        {}};
    ImportedEntry miles = Map(ride);
    EXPECT_EQ(miles.entry.GetYear(), 2024);
    EXPECT_EQ(miles.entry.GetMonth(), 5);
    EXPECT_EQ(miles.entry.GetDay(), 1);
    EXPECT_FALSE(miles.entry.IsDistanceInKm());
    // 42195 m / 1609.344 m gives 2621.9 hundredths of a mile, rounded to 2622.
    EXPECT_EQ(miles.entry.GetDistanceHundredths(), 2622); // 26.219 miles
    // The fraction of a second is dropped: 3723.4 gives 3723, not a rounded value.
    EXPECT_EQ(miles.entry.GetDurationSeconds(), 3723u);
    EXPECT_EQ(miles.entry.GetHeartRate(), 151);
    EXPECT_EQ(miles.entry.GetActivity(), 2);
    // The location keeps only the first 20 characters of the name.
    EXPECT_EQ(miles.entry.GetLocation(), u"A name longer than t");
    // Nothing the file did not record: no notes, weight or temperature.
    EXPECT_EQ(miles.notes, u"");
    // Zero, not the 150 of m_prefs: an imported entry gets no weight it did not record.
    EXPECT_EQ(miles.entry.GetWeight(), 0);
    int temperature = 0;
    // An exact temperature is reported as present but holds kNoTemperatureValue, the entry's mark
    // for no reading.
    EXPECT_TRUE(miles.entry.GetExactTemperature(temperature));
    EXPECT_EQ(temperature, kNoTemperatureValue);

    // With kSummaryInKm the same ride is stored in km: 42.195 km is 4219.5 hundredths, rounded to
    // 4220.
    m_prefs.flags = DisplayPrefs::kSummaryInKm;
    ImportedEntry km = Map(ride);
    EXPECT_TRUE(km.entry.IsDistanceInKm());
    EXPECT_EQ(km.entry.GetDistanceHundredths(), 4220);
}

TEST_F(EntryFromActivityTest, ReportsWhatAnEntryCannotHold) {
    m_prefs.flags = DisplayPrefs::kSummaryInKm;
    // 655354.9 m is 65535.49 hundredths of a km, which rounds to 65535, the largest distance an
    // entry holds; 655360 m would need 65536 and is refused.
    EXPECT_EQ(Map({kMay1Noon, 655354.9, 0, 0, u"", u"", {}, {}}).entry.GetDistanceHundredths(),
              65535);
    EXPECT_EQ(Failure({kMay1Noon, 655360.0, 0, 0, u"", u"", {}, {}}),
              u"the distance of 655.36 km is more than an entry holds (655.35)");
    EXPECT_EQ(Failure({kMay1Noon, 700000.0, 0, 0, u"", u"", {}, {}}),
              u"the distance of 700.00 km is more than an entry holds (655.35)");
    // Exactly 256 hours is refused; the largest duration an entry holds is 255:59:59.
    EXPECT_EQ(Failure({kMay1Noon, 0, 256.0 * 3600, 0, u"", u"", {}, {}}),
              u"the duration of 256.0 hours is more than an entry holds (255:59:59)");
    // A Unix time three billion seconds before 1970 lands in 1874, before the first year an entry
    // holds.
    EXPECT_EQ(Failure({-3000000000LL, 0, 0, 0, u"", u"", {}, {}}),
              u"the start date 1874 lies outside the years an entry holds (1904-2159)");
}

TEST(LocalDateOf, FollowsTheLocalTimeZone) {
    const char* saved = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("TZ", "UTC-10", 1); // ten hours east of UTC
    ::tzset();
    // Thirteen hours after the start plus a ten-hour offset east moves the local clock 23 hours
    // ahead, past midnight into the next day; the west case moves it 23 hours back into the
    // previous day.
    const LocalDate east = LocalDateOf(kMay1Noon + 13 * 3600);
    ::setenv("TZ", "UTC+10", 1);
    ::tzset();
    const LocalDate west = LocalDateOf(kMay1Noon - 13 * 3600);
    // TZ is restored, or removed if it was unset, before any expectation runs, so the rest of the
    // test run sees the original zone.
    if (saved != nullptr) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_EQ(east, (LocalDate{2024, 5, 2}));
    EXPECT_EQ(west, (LocalDate{2024, 4, 30}));
}

} // namespace
} // namespace fellstride::import
