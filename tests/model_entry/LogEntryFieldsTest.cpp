/*
 * Checks LogEntry's setters and getters on its packed fixed part: how weight, temperature,
 * distance, dates and text are encoded into their bits and bytes, that each setter leaves
 * neighbouring bits alone, and how values out of range wrap or clamp. It also covers the defaults
 * InitNewEntry takes from DisplayPrefs, comparison by date alone, and the lookups that need an
 * AppInfoBlock attached to the entry.
 */
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/LogEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace fellstride {
namespace {

// The weight and unit set, the byte code expected, the unit actually stored and the weight read
// back.
struct WeightCase {
    int value;
    bool inKg;
    std::uint8_t code;
    bool storedInKg;
    int readBack;
};

TEST(LogEntryFields, SetWeightEncodesWithinTheByte) {
    // The code is the weight less 20 in either unit, so 150 kg is 130 and 274 lb is 254. A pound
    // weight past 274 is stored in kilograms when that fits (275 lb gives code 104, 124 kg);
    // otherwise the code clamps to 255, read back as 275 in the unit given.
    const WeightCase cases[] = {
        {20, false, 0, false, 0}, // 20 and below mean not recorded
        {5, true, 0, true, 0},
        {150, true, 130, true, 150},
        {274, false, 254, false, 274},
        {275, false, 104, true, 124}, // kept as kg
        {700, false, 255, false, 275},
        {300, true, 255, true, 275},
        // The limits the entry sheet and the default weight hold typed weights to.
        {kMinWeight, false, 1, false, kMinWeight},
        {kMaxWeightKg, true, 255, true, kMaxWeightKg},
        {kMaxWeightLbs, false, 254, false, 274},
        {kMaxWeightLbs + 1, false, 104, true, 124}, // beyond: no longer what was typed
    };
    for (const WeightCase& c : cases) {
        LogEntry entry;
        entry.SetWeight(c.value, c.inKg);
        EXPECT_EQ(entry.Fixed().weightCode, c.code) << c.value;
        EXPECT_EQ(entry.IsWeightInKg(), c.storedInKg) << c.value;
        EXPECT_EQ(entry.GetWeight(), c.readBack) << c.value;
    }
}

struct TemperatureCase {
    int value;
    bool celsius;
    int readBack;
};

TEST(LogEntryFields, ExactTemperatureIsClampedAndKeepsItsScale) {
    // 110 °F is held to 109 and -40 °C raised to -17, while -273 °F passes; each case also checks
    // that the notes length and the month, which share bytes with the temperature, survive both
    // setting and clearing.
    const TemperatureCase cases[] = {
        {110, false, 109}, {-40, true, -17}, {-273, false, -273}, {72, false, 72}, {-17, true, -17},
    };
    for (const TemperatureCase& c : cases) {
        LogEntry entry;
        entry.SetNotesLength(300);
        entry.SetMonth(7);
        entry.SetExactTemperature(c.value, c.celsius);
        int value = 0;
        ASSERT_TRUE(entry.GetExactTemperature(value)) << c.value;
        EXPECT_EQ(value, c.readBack);
        EXPECT_EQ(entry.IsExactTemperatureCelsius(), c.celsius);
        EXPECT_EQ(entry.GetNotesLength(), 300);
        EXPECT_EQ(entry.GetMonth(), 7);

        // Clearing drops the Celsius flag as well as the value.
        entry.ClearExactTemperature();
        EXPECT_FALSE(entry.GetExactTemperature(value));
        EXPECT_FALSE(entry.IsExactTemperatureCelsius());
        EXPECT_EQ(entry.GetNotesLength(), 300);
        EXPECT_EQ(entry.GetMonth(), 7);
    }
}

TEST(LogEntryFields, ResettingATemperatureReplacesTheOldValue) {
    LogEntry entry;
    entry.SetExactTemperature(100, true);
    // The second call replaces the scale too, not only the value.
    entry.SetExactTemperature(-273, false);
    int value = 0;
    ASSERT_TRUE(entry.GetExactTemperature(value));
    EXPECT_EQ(value, -273);
    EXPECT_FALSE(entry.IsExactTemperatureCelsius());
}

// Every setter changes only its own bits: start from all ones and write zero.
struct NeighbourCase {
    const char* name;
    std::function<void(LogEntry&)> set;
    // offset2 names a second byte the setter changes; kEntryFixedSize, one past the last byte,
    // means there is none.
    std::size_t offset;
    std::uint8_t expected;
    std::size_t offset2;
    std::uint8_t expected2;
};

TEST(LogEntryFields, SettersKeepNeighbouringBits) {
    const std::size_t none = kEntryFixedSize;
    // The bits each case clears show the field's place: activity is bit 0 of byte 0 plus the top
    // two bits of byte 32, conditions bits 4-6 of byte 0, the temperature word bits 2-3, the unit
    // bit 1, the month the low nibble of byte 1, and weight the kg flag at bit 4 of byte 32 with
    // its code in byte 34.
    const NeighbourCase cases[] = {
        {"activity", [](LogEntry& e) { e.SetActivity(0); }, 0, 0xFE, 32, 0x3F},
        {"conditions", [](LogEntry& e) { e.SetConditions(0); }, 0, 0x8F, none, 0},
        {"temperature word", [](LogEntry& e) { e.SetTemperatureWord(0); }, 0, 0xF3, none, 0},
        {"unit", [](LogEntry& e) { e.SetDistanceInKm(false); }, 0, 0xFD, none, 0},
        {"month", [](LogEntry& e) { e.SetMonth(0); }, 1, 0xF0, none, 0},
        {"weight", [](LogEntry& e) { e.SetWeight(0, false); }, 32, 0xEF, 34, 0x00},
    };
    for (const NeighbourCase& c : cases) {
        LogEntry entry;
        // Starting from all ones makes any bit a setter wrongly clears show up in the comparison.
        std::memset(&entry.Fixed(), 0xFF, kEntryFixedSize);
        std::uint8_t expected[kEntryFixedSize];
        std::memset(expected, 0xFF, kEntryFixedSize);
        expected[c.offset] = c.expected;
        if (c.offset2 != none) {
            expected[c.offset2] = c.expected2;
        }
        c.set(entry);
        EXPECT_EQ(std::memcmp(&entry.Fixed(), expected, kEntryFixedSize), 0) << c.name;
    }
}

TEST(LogEntryFields, NotesLengthKeepsTheTemperatureBits) {
    LogEntry entry;
    entry.SetExactTemperature(50, false);
    // The notes length keeps 9 bits, so 519 wraps to 7 while the temperature bits above it stay.
    entry.SetNotesLength(512 + 7);
    EXPECT_EQ(entry.GetNotesLength(), 7);
    int value = 0;
    ASSERT_TRUE(entry.GetExactTemperature(value));
    EXPECT_EQ(value, 50);
}

TEST(LogEntryFields, ActivityUsesThreeBitsAcrossTwoBytes) {
    LogEntry entry;
    for (int activity = 0; activity < 8; ++activity) {
        entry.SetActivity(activity);
        EXPECT_EQ(entry.GetActivity(), activity);
    }
    // Three bits hold 0-7, so 9 wraps to 1.
    entry.SetActivity(9);
    EXPECT_EQ(entry.GetActivity(), 1);
}

TEST(LogEntryFields, RangesWrapAsStored) {
    LogEntry entry;
    // The year is one byte counted from 1904, so 2160 wraps back to 1904.
    entry.SetYear(1904 + 256);
    EXPECT_EQ(entry.GetYear(), 1904);
    entry.SetYear(2003);
    EXPECT_EQ(entry.Fixed().yearSince1904, 99);
    // The month has four bits, so 17 wraps to 1.
    entry.SetMonth(17);
    EXPECT_EQ(entry.GetMonth(), 1);
    // The 61 minutes are kept, but 300 seconds wraps in its byte to 44, giving 3600 + 3660 + 44 =
    // 7304.
    entry.SetDuration(1, 61, 300);
    EXPECT_EQ(entry.GetDurationSeconds(), 3600u + 61 * 60 + 44);
}

TEST(LogEntryFields, SetDistanceRoundsAndWraps) {
    // Values round to the nearest hundredth, so 10.05f, just under 10.05 as a float, still gives
    // 1005; 655.36 makes 65536, which wraps to 0 in 16 bits, and 0.004 rounds to 0.
    const struct {
        float value;
        std::uint16_t hundredths;
    } cases[] = {{10.05f, 1005},   {0.1f, 10},   {6.2137f, 621},
                 {655.35f, 65535}, {655.36f, 0}, {0.004f, 0}};
    for (const auto& c : cases) {
        LogEntry entry;
        entry.SetDistance(c.value);
        EXPECT_EQ(entry.GetDistanceHundredths(), c.hundredths) << c.value;
    }
}

TEST(LogEntryFields, TextFieldsStayInsideTheirBytes) {
    LogEntry entry;
    // The location keeps 20 characters and byte 20 holds the ending NUL.
    entry.SetLocation(u"A location far longer than twenty");
    EXPECT_EQ(entry.GetLocation(), u"A location far longe");
    EXPECT_EQ(entry.Fixed().location[20], 0);
    entry.SetUserField(u"ABCDEFG");
    EXPECT_EQ(entry.GetUserField(), u"ABCDE");
    // The euro sign takes a single byte here, so the NUL falls at index 2 and the byte after the
    // field stays zero.
    entry.SetUserField(u"\u20ACx");
    EXPECT_EQ(entry.GetUserField(), u"\u20ACx");
    EXPECT_EQ(entry.Fixed().userField[2], 0);
    EXPECT_EQ(entry.Fixed().reserved45, 0);
}

TEST(LogEntryFields, InitNewEntryOnACopyTakesTheDefaults) {
    DisplayPrefs prefs;
    prefs.flags = DisplayPrefs::kSummaryInKm;
    prefs.defaultWeight = 70 | DisplayPrefs::kDefaultWeightInKg;
    LogEntry entry(&prefs);
    entry.SetDistanceHundredths(1000);
    entry.SetWeight(150, false);
    entry.SetLocation(u"Park");

    // With false, the distance and location already set stay, while the unit follows kSummaryInKm
    // and the weight takes the default of 70 kg.
    entry.InitNewEntry(2004, 6, 15, false);
    EXPECT_EQ(entry.GetYear(), 2004);
    EXPECT_EQ(entry.GetMonth(), 6);
    EXPECT_EQ(entry.GetDay(), 15);
    EXPECT_TRUE(entry.IsDistanceInKm());
    EXPECT_EQ(entry.GetDistanceHundredths(), 1000);
    EXPECT_EQ(entry.GetWeight(), 70);
    EXPECT_TRUE(entry.IsWeightInKg());
    EXPECT_EQ(entry.GetLocation(), u"Park");

    prefs = DisplayPrefs{};
    // With default prefs and true, the weight falls to 0, the location empties and the unit is no
    // longer km.
    entry.InitNewEntry(2004, 6, 16, true);
    EXPECT_EQ(entry.GetWeight(), 0);
    EXPECT_TRUE(entry.GetLocation().empty());
    EXPECT_FALSE(entry.IsDistanceInKm());
}

TEST(LogEntryFields, CompareByDateLooksAtTheDateOnly) {
    // Month 0 against month 13 still orders by the month value, since four bits hold 13.
    const struct {
        int y1, m1, d1, y2, m2, d2, expected;
    } cases[] = {
        {2003, 9, 5, 2003, 9, 5, 0},   {2003, 9, 5, 2004, 1, 1, -1}, {2004, 1, 1, 2003, 12, 31, 1},
        {2003, 8, 30, 2003, 9, 1, -1}, {2003, 9, 6, 2003, 9, 5, 1},  {2003, 0, 0, 2003, 13, 0, -1},
    };
    for (const auto& c : cases) {
        LogEntry first;
        LogEntry second;
        first.InitNewEntry(c.y1, c.m1, c.d1, true);
        second.InitNewEntry(c.y2, c.m2, c.d2, true);
        // Neither these flags nor the distance may change the result.
        second.SetExactTemperature(72, true); // flags share the month's byte
        second.SetDistanceHundredths(500);
        EXPECT_EQ(LogEntry::CompareByDate(first, second), c.expected);
        EXPECT_EQ(LogEntry::CompareByDate(second, first), -c.expected);
    }
}

TEST(LogEntryFields, ListIndexesNeedTheBlockAndAKnownId) {
    AppInfoBlock block = MakeDefaultAppInfo();
    block.AddEquipment(u"Shoes");
    const int second = block.AddEquipment(u"Bike");
    block.AddEvent(u"Marathon");
    LogEntry entry(nullptr, &block);
    // A new entry has equipment id 0, which no list holds.
    EXPECT_EQ(entry.FindEquipmentIndex(), -1); // id 0
    entry.SetEquipmentId(block.equipmentIds[second]);
    entry.SetEventId(block.eventIds[0]);
    EXPECT_EQ(entry.FindEquipmentIndex(), second);
    EXPECT_EQ(entry.FindEventIndex(), 0);
    entry.SetEventId(999);
    EXPECT_EQ(entry.FindEventIndex(), -1);
    LogEntry detached;
    // Copying only the fixed part gives an entry with no block, so no index can be found.
    detached.Fixed() = entry.Fixed();
    EXPECT_EQ(detached.FindEquipmentIndex(), -1);
}

TEST(LogEntryFields, ShowsSpeedFollowsTheActivityFlag) {
    AppInfoBlock block = MakeDefaultAppInfo();
    // Bit n of activitySpeedFlags marks activity n as showing speed.
    block.activitySpeedFlags = 1 << 5;
    LogEntry entry(nullptr, &block);
    entry.SetActivity(5);
    EXPECT_TRUE(entry.ShowsSpeed());
    entry.SetActivity(4);
    EXPECT_FALSE(entry.ShowsSpeed());
    // Without a block no activity shows speed.
    entry.SetAppInfo(nullptr);
    entry.SetActivity(5);
    EXPECT_FALSE(entry.ShowsSpeed());
}

} // namespace
} // namespace fellstride
