/*
 * Checks how a log entry's values become text: calories, distances converted between miles and km,
 * pace and speed, dates in each format, clock texts and the columns of the log view. An entry
 * holds pointers to the fixture's prefs and app info block and reads them when it is formatted. So
 * tests may change units, weights, speed flags or lists before or after making the entry.
 */
#include "model/EntryFormat.h"
#include "model/AppInfoBlock.h"
#include "model/Calories.h"
#include "model/DisplayPrefs.h"
#include "model/LogColumn.h"
#include "model/LogEntry.h"
#include "model/TimeFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace fellstride {
namespace {

// The default weight carries its unit: 70 | kKg is 70 kg, a bare 154 is pounds. kMiles or kKm in
// prefs.flags shows every distance in that unit; 0 shows it as entered.
constexpr std::uint16_t kKg = DisplayPrefs::kDefaultWeightInKg;
constexpr std::uint8_t kMiles = DisplayPrefs::kLogAlwaysMiles;
constexpr std::uint8_t kKm = DisplayPrefs::kLogAlwaysKm;

// Keeps ASCII and writes '?' for any other character, so texts with a degree sign are compared as
// u16string and Utf8 only serves the failure message.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t ch : text) {
        out += ch < 0x80 ? static_cast<char>(ch) : '?';
    }
    return out;
}

class EntryFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        block = MakeDefaultAppInfo();
        block.SetActivityName(4, u"Rowing");
        block.activityCalorieRules[4] = 0x1000; // speed-based, first coefficient
        block.activityCalorieRules[5] = 0x5000; // a kind without a formula
    }

    // Every entry falls on the same day. A duration of all zeros reads as not recorded, so 0
    // minutes gives Unknown or N/A.
    LogEntry Make(std::uint16_t hundredths, bool km, int hours, int minutes, int seconds) {
        LogEntry entry(&prefs, &block);
        entry.InitNewEntry(2003, 9, 5, true);
        entry.SetDistanceHundredths(hundredths);
        entry.SetDistanceInKm(km);
        entry.SetDuration(hours, minutes, seconds);
        return entry;
    }

    DisplayPrefs prefs;
    AppInfoBlock block{};
};

// kind picks the text. With field false, 3 and 4 give the distance in miles and in km, and 6 gives
// calories. With field true, 0 gives the distance, 1 the duration, and 4 the pace, or the speed
// when the activity's speed flag is set.
struct NumberCase {
    const char* name;
    std::uint16_t hundredths;
    bool km;
    int minutes;
    int activity;
    std::uint8_t logUnits;
    std::uint16_t defaultWeight;
    int entryWeight; // lbs; 0 = not recorded
    bool speed;
    bool field; // FormatEntryField, else FormatEntryValue
    int kind;
    const char16_t* expected;
};

TEST_F(EntryFormatTest, WorkedExamples) {
    // Conversions cut to hundredths rather than round: 1 mile is 1.609 km and shows 1.60. Pace
    // always in miles is 3000 s over 6.2137 miles, or 482.8 s, shown as 08:02, so pace uses the
    // uncut distance and drops the part second. 7.45644 is 6.2137 miles over five sixths of an
    // hour, to six significant digits.
    const NumberCase cases[] = {
        {"run 10 km at 70 kg", 1000, true, 50, 0, 0, 70 | kKg, 0, false, false, 6, u"725"},
        {"hike 60 min at 154 lbs", 0, false, 60, 1, 0, 154, 0, false, false, 6, u"370"},
        {"entry weight before default", 1000, true, 50, 0, 0, 70 | kKg, 150, false, false, 6,
         u"706"},
        {"speed-based rule", 1000, true, 50, 4, 0, 70 | kKg, 0, false, false, 6, u"720"},
        {"rule kind without formula", 1000, true, 50, 5, 0, 70 | kKg, 0, false, false, 6,
         u"Unknown"},
        {"run without duration counts", 1000, true, 0, 0, 0, 70 | kKg, 0, false, false, 6, u"725"},
        {"per minute without duration", 1000, true, 0, 1, 0, 70 | kKg, 0, false, false, 6,
         u"Unknown"},
        {"10 km in miles", 1000, true, 50, 0, 0, 0, 0, false, false, 3, u"6.21"},
        {"100 km in miles", 10000, true, 50, 0, 0, 0, 0, false, false, 3, u"62.13"},
        {"1 mile in km", 100, false, 50, 0, 0, 0, 0, false, false, 4, u"1.60"},
        {"5 miles in km", 500, false, 50, 0, 0, 0, 0, false, false, 4, u"8.04"},
        {"miles stay as entered", 1050, false, 50, 0, 0, 0, 0, false, false, 3, u"10.5"},
        {"distance as entered", 1000, true, 50, 0, 0, 0, 0, false, true, 0, u"10 km"},
        {"distance always in miles", 1000, true, 50, 0, kMiles, 0, 0, false, true, 0,
         u"6.21 miles"},
        {"distance always in km", 100, false, 50, 0, kKm, 0, 0, false, true, 0, u"1.60 km"},
        {"no distance", 0, true, 50, 0, kKm, 0, 0, false, true, 0, u"Unknown"},
        {"pace as entered", 1000, true, 50, 0, 0, 0, 0, false, true, 4, u"05:00/km"},
        {"pace of miles", 500, false, 40, 0, 0, 0, 0, false, true, 4, u"08:00/mile"},
        {"pace always in miles", 1000, true, 50, 0, kMiles, 0, 0, false, true, 4, u"08:02/mile"},
        {"pace always in km", 500, false, 40, 0, kKm, 0, 0, false, true, 4, u"04:58/km"},
        {"speed as entered", 1000, true, 50, 0, 0, 0, 0, true, true, 4, u"12kph"},
        {"speed always in miles", 1000, true, 50, 0, kMiles, 0, 0, true, true, 4, u"7.45644mph"},
        {"pace without duration", 1000, true, 0, 0, 0, 0, 0, false, true, 4, u"N/A"},
        {"pace without distance", 0, true, 50, 0, 0, 0, 0, true, true, 4, u"N/A"},
        {"duration", 1000, true, 50, 0, 0, 0, 0, false, true, 1, u"50:00"},
        {"no duration", 1000, true, 0, 0, 0, 0, 0, false, true, 1, u"Unknown"},
    };
    // Units, default weight and speed flags are set before each entry is made. An entry weight of
    // 0 means none, so the default applies; 150 lbs on the entry takes its place and gives 706.
    for (const NumberCase& c : cases) {
        prefs.flags = c.logUnits;
        prefs.defaultWeight = c.defaultWeight;
        block.activitySpeedFlags = c.speed ? 0xFF : 0;
        LogEntry entry = Make(c.hundredths, c.km, 0, c.minutes, 0);
        entry.SetActivity(c.activity);
        entry.SetWeight(c.entryWeight, false);
        const std::u16string text =
            c.field ? FormatEntryField(entry, c.kind) : FormatEntryValue(entry, c.kind);
        EXPECT_EQ(Utf8(text), Utf8(c.expected)) << c.name;
    }
}

TEST_F(EntryFormatTest, DistanceAsEnteredDropsTrailingZeros) {
    const struct {
        std::uint16_t hundredths;
        const char16_t* expected;
    } cases[] = {{10, u"0.1"}, {1000, u"10"},      {1050, u"10.5"}, {1005, u"10.05"},
                 {100, u"1"},  {65535, u"655.35"}, {0, u"0"},       {10000, u"100"}};
    // Whole hundredths drop the point, and 0 gives 0 here rather than Unknown. 65535, the most 16
    // bits hold, gives 655.35.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(FormatEntryValue(Make(c.hundredths, false, 0, 0, 0), kValueDistance)),
                  Utf8(c.expected));
    }
}

struct DateCase {
    int year;
    int month;
    int day;
    int format;
    const char16_t* expected;
};

TEST_F(EntryFormatTest, DatesInEachFormatAndDamagedDates) {
    // Format 0 is month first, 1 day first and 2 a month name, while 3 and -1 give empty text. A
    // month outside 1 to 12 falls back to numbers, month first, even under format 2. A day of 0
    // keeps the month name, and format 1 still puts the day first.
    const DateCase cases[] = {
        {2003, 9, 5, 0, u"9/5/2003"},
        {2003, 9, 5, 1, u"5/9/2003"},
        {2003, 9, 5, 2, u"Sept 5, 2003"},
        {2004, 6, 15, 2, u"June 15, 2004"},
        {2004, 7, 4, 2, u"July 4, 2004"},
        {2004, 12, 31, 2, u"Dec 31, 2004"},
        {2003, 9, 5, 3, u""},
        {2003, 9, 5, -1, u""},
        // Damaged records: months outside the table show numerically.
        {2003, 0, 5, 2, u"0/5/2003"},
        {2003, 13, 5, 2, u"13/5/2003"},
        {2003, 15, 0, 2, u"15/0/2003"},
        {2003, 9, 0, 2, u"Sept 0, 2003"},
        {2003, 13, 40, 1, u"40/13/2003"},
    };
    for (const DateCase& c : cases) {
        prefs.dateFormat = c.format;
        LogEntry entry = Make(0, false, 0, 0, 0);
        entry.SetYear(c.year);
        entry.SetMonth(c.month);
        entry.SetDay(c.day);
        EXPECT_EQ(Utf8(FormatEntryValue(entry, kValueDate)), Utf8(c.expected))
            << c.month << " " << c.format;
    }
}

TEST_F(EntryFormatTest, ClockTexts) {
    const struct {
        std::uint32_t seconds;
        const char16_t* expected;
    } cases[] = {{3725, u"01:02:05"},    {2700, u"45:00"}, {65, u"01:05"},
                 {360000, u"100:00:00"}, {0, u"00:00"},    {36000, u"10:00:00"}};
    const LogEntry entry = Make(0, false, 0, 0, 0);
    // Under an hour the text is mm:ss; from an hour on it is hh:mm:ss, with hours going past two
    // digits. FormatTime and FormatClock agree.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(FormatTime(entry, c.seconds)), Utf8(c.expected));
        EXPECT_EQ(Utf8(FormatClock(c.seconds)), Utf8(c.expected));
    }
    // A LogEntry built with no arguments gets empty text from FormatTime, while FormatClock needs
    // no entry.
    EXPECT_TRUE(FormatTime(LogEntry(), 3725).empty());
}

TEST(WholeAndHundredths, KeepsTrailingZerosOfTheHundredths) {
    // Hundredths always take two digits, except 0, which leaves the whole number alone.
    EXPECT_EQ(FormatWholeAndHundredths(1, 60), u"1.60");
    EXPECT_EQ(FormatWholeAndHundredths(8, 4), u"8.04");
    EXPECT_EQ(FormatWholeAndHundredths(3, 0), u"3");
}

class ColumnTest : public EntryFormatTest {
protected:
    // Builds one entry with every column filled. With two equipment items, the entry can point at
    // the second by its id; it also gets one event and an exact temperature set beside the word.
    void SetUp() override {
        EntryFormatTest::SetUp();
        block.AddEquipment(u"Shoes");
        block.AddEquipment(u"Trainers");
        block.AddEvent(u"Hill Race");
        entry = Make(1000, true, 0, 50, 0);
        entry.SetLocation(u"Park");
        entry.SetActivity(2);
        entry.SetConditions(0);
        entry.SetTemperatureWord(1);
        entry.SetExactTemperature(72, false);
        entry.SetEquipmentId(block.equipmentIds[1]);
        entry.SetEventId(block.eventIds[0]);
        entry.SetWeight(150, false);
        entry.SetHeartRate(150);
        entry.SetUserField(u"ABCDE");
    }

    std::u16string Column(LogColumnId id) {
        // Entry number 6 shows as 7. The category name and note are passed in, not read from the
        // entry.
        return FormatColumnText(entry, 6, u"Races", u"Felt good", id);
    }

    LogEntry entry;
};

TEST_F(ColumnTest, EveryColumn) {
    const struct {
        LogColumnId id;
        const char16_t* expected;
    } cases[] = {
        {LogColumnId::Entry, u"7"},
        {LogColumnId::Date, u"9/5/2003"},
        {LogColumnId::Location, u"Park"},
        {LogColumnId::Distance, u"10 km"},
        {LogColumnId::Duration, u"50:00"},
        {LogColumnId::Activity, u"Bike"},
        {LogColumnId::Notes, u"Felt good"},
        {LogColumnId::Category, u"Races"},
        {LogColumnId::Conditions, u"Clear and 72 \u00B0F"},
        {LogColumnId::Equipment, u"Trainers"},
        {LogColumnId::Event, u"Hill Race"},
        {LogColumnId::Pace, u"05:00/km"},
        {LogColumnId::Weight, u"150 lbs"},
        {LogColumnId::HeartRate, u"150 bpm"},
        {LogColumnId::UserField, u"ABCDE"},
        {LogColumnId::Calories, u"249"}, // 0.073 per minute at 150 lbs for 50 minutes
        {static_cast<LogColumnId>(16), u""},
        {static_cast<LogColumnId>(-1), u""},
    };
    // Column ids 16 and -1 lie outside the list and give empty text.
    for (const auto& c : cases) {
        // Compared as u16string because Utf8 would turn the degree sign into '?'.
        EXPECT_TRUE(Column(c.id) == c.expected)
            << static_cast<int>(c.id) << ": " << Utf8(Column(c.id));
    }
}

TEST_F(ColumnTest, ConditionsShowTheTemperatureWordOrTheExactValue) {
    // The exact temperature replaces the word. Once it is cleared, the word shows, joined by "and"
    // in the column and by a comma in the field.
    entry.SetExactTemperature(-40, true);
    EXPECT_TRUE(Column(LogColumnId::Conditions) == u"Clear and -17 \u00B0C");
    entry.SetExactTemperature(kNoTemperatureValue, false);
    // Recorded without a value: no made-up temperature.
    EXPECT_TRUE(Column(LogColumnId::Conditions) == u"Clear");
    entry.ClearExactTemperature();
    entry.SetConditions(7);
    entry.SetTemperatureWord(3);
    EXPECT_EQ(Utf8(Column(LogColumnId::Conditions)), "Windy and Cold");
    EXPECT_EQ(Utf8(FormatEntryField(entry, kFieldConditions)), "Windy, Cold");
}

TEST_F(ColumnTest, MissingNamesShowNothing) {
    // Removing equipment slot 1 drops Trainers while the entry keeps its id, so that id matches
    // nothing. Event id 0 matches no event, and an empty activity slot shows nothing rather than a
    // placeholder.
    entry.SetActivity(5); // an empty activity slot
    block.RemoveEquipment(1);
    entry.SetEventId(0);
    EXPECT_TRUE(Column(LogColumnId::Activity).empty());
    EXPECT_TRUE(Column(LogColumnId::Equipment).empty());
    EXPECT_TRUE(Column(LogColumnId::Event).empty());
    entry.SetActivity(0);
    EXPECT_EQ(Utf8(Column(LogColumnId::Activity)), "Run");
}

TEST_F(ColumnTest, WithoutSnapshotOrBlockTheDependentTextsStayEmpty) {
    // With both pointers null, calories are -1 and the column prints that number, pace is -1, and
    // texts that need units or names are empty. The date still shows, month first.
    entry.SetPrefs(nullptr);
    entry.SetAppInfo(nullptr);
    EXPECT_EQ(GetCalories(entry), -1);
    EXPECT_EQ(Utf8(Column(LogColumnId::Calories)), "-1");
    EXPECT_TRUE(Column(LogColumnId::Distance).empty());
    EXPECT_TRUE(Column(LogColumnId::Duration).empty());
    EXPECT_TRUE(Column(LogColumnId::Activity).empty());
    EXPECT_TRUE(Column(LogColumnId::Equipment).empty());
    EXPECT_EQ(GetPaceSeconds(entry), -1.0f);
    EXPECT_EQ(Utf8(Column(LogColumnId::Date)), "9/5/2003");
}

TEST_F(ColumnTest, UnknownValuesWhenNotRecorded) {
    // A weight or heart rate of 0 reads as not recorded; field 11 and value 5 give empty text.
    entry.SetWeight(0, false);
    entry.SetHeartRate(0);
    EXPECT_EQ(Utf8(Column(LogColumnId::Weight)), "Unknown");
    EXPECT_EQ(Utf8(Column(LogColumnId::HeartRate)), "Unknown");
    EXPECT_TRUE(FormatEntryField(entry, 11).empty());
    EXPECT_TRUE(FormatEntryValue(entry, 5).empty());
}

// The GUI toolkit sets the user's locale at start-up; numbers must still use ".".
TEST_F(EntryFormatTest, NumbersIgnoreTheProcessLocale) {
    // The pointer setlocale returns may be overwritten by a later call, so the name is copied
    // before switching. A missing locale skips the test with nothing changed.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE locale here";
    }
    block.activitySpeedFlags = 0xFF;
    prefs.flags = kMiles;
    const LogEntry entry = Make(1050, true, 0, 50, 0);
    const std::u16string distance = FormatEntryValue(entry, kValueDistance);
    const std::u16string speed = FormatPace(entry);
    // The locale is restored before any check, so later tests run under the locale they began
    // with. A German locale writes a decimal comma, yet 10.5 km over 50 minutes must still read
    // 7.82926mph with a point.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(Utf8(distance), "10.5");
    EXPECT_EQ(Utf8(speed), "7.82926mph");
}

} // namespace
} // namespace fellstride
