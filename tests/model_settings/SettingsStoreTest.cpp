#include "model/SettingsStore.h"
#include "model/MemoryProfile.h"
#include "model/OverlayProfile.h"

#include <gtest/gtest.h>

#include <climits>

namespace fellstride {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    MemoryProfile profile;
    SettingsStore settings{profile};
};

TEST_F(SettingsStoreTest, FreshProfileReadsTableDefaults) {
    struct Case {
        SettingId id;
        int slot;
        std::u16string text;
        long number;
    };
    const Case cases[] = {
        {SettingId::DataFile, -1, u"Fellstride.dat", 0},
        {SettingId::CategoryFilter, -1, u"-1", -1},
        {SettingId::HeartRate, -1, u"1", 1},
        {SettingId::UserField, -1, u"", 0},
        {SettingId::Init, -1, u"", 0},
        {ColumnSlotSetting(0), -1, u"1", 1},
        {ColumnSlotSetting(4), -1, u"11", 11},
        {ColumnSlotSetting(9), -1, u"0", 0},
        {ColumnSlotSetting(16), -1, u"0", 0},
        {SettingId::StatCol, 1, u"0", 0},
        {SettingId::StatCol, 9, u"8", 8},
        {static_cast<SettingId>(3), -1, u"", 0},
        {static_cast<SettingId>(99), -1, u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id) * 100 + c.slot);
        EXPECT_EQ(settings.ReadSettingString(c.id, c.slot), c.text);
        EXPECT_EQ(settings.ReadSettingNumber(c.id, c.slot), c.number);
    }
}

TEST_F(SettingsStoreTest, RowsNameSectionKeyAndDefault) {
    auto slot = settings.LookupSetting(ColumnSlotSetting(12));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->section, u"LogView");
    EXPECT_EQ(slot->key, u"Col_12");
    EXPECT_EQ(slot->defaultText, u"12");

    auto stat = settings.LookupSetting(SettingId::StatCol, 3);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->section, u"Statistics");
    EXPECT_EQ(stat->key, u"StatCol3");

    auto init = settings.LookupSetting(SettingId::Init);
    ASSERT_TRUE(init);
    EXPECT_FALSE(init->defaultText);
    EXPECT_FALSE(settings.LookupSetting(static_cast<SettingId>(4)));
}

TEST_F(SettingsStoreTest, ColumnSlotAliasReadsTheNumberedSlot) {
    settings.WriteSettingNumber(ColumnSlotSetting(0), 6);
    settings.WriteSettingNumber(ColumnSlotSetting(3), -1);
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::ColumnSlot, 3), -1);
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::ColumnSlot, 16), 0);
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::ColumnSlot, 20), 6);
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::ColumnSlot, -5), 6);
}

TEST_F(SettingsStoreTest, WritesStoreDecimalTextUnderTheRow) {
    settings.WriteSettingNumber(SettingId::CategoryFilter, -1);
    EXPECT_EQ(profile.Read(u"General", u"CategoryFilter"), u"-1");
    settings.WriteSettingNumber(SettingId::DefaultWeight, LONG_MIN);
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::DefaultWeight), LONG_MIN);
    settings.WriteSettingString(SettingId::DataFile, u"/tmp/a.dat");
    EXPECT_EQ(settings.ReadSettingString(SettingId::DataFile), u"/tmp/a.dat");
}

TEST_F(SettingsStoreTest, AliasAndUnknownIdsWriteNothing) {
    settings.WriteSettingNumber(SettingId::ColumnSlot, 9);
    settings.WriteSettingNumber(SettingId::StatCol, 9);
    settings.WriteSettingNumber(static_cast<SettingId>(3), 9);
    EXPECT_FALSE(profile.Read(u"LogView", u"Col_0"));
    EXPECT_FALSE(profile.Read(u"Statistics", u"StatCol-1"));
    EXPECT_EQ(settings.ReadSettingNumber(SettingId::ColumnSlot, 0), 1);
}

TEST(ParseSettingNumber, ReadsTheLeadingNumber) {
    struct Case {
        std::u16string_view text;
        long value;
    };
    const Case cases[] = {
        {u"12abc", 12},
        {u"abc", 0},
        {u"-1", -1},
        {u"  +7", 7},
        {u"\t-0x10", 0},
        {u"", 0},
        {u"-", 0},
        {u"+-3", 0},
        {u"4 5", 4},
        {u"99999999999999999999999", LONG_MAX},
        {u"-99999999999999999999999", LONG_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettingNumber(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST_F(SettingsStoreTest, DisplayPrefsFollowTheSettings) {
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
        std::uint8_t flags;
        std::uint16_t weight;
        int dateFormat;
    };
    const Case cases[] = {
        {u"LogView", u"DistFmt", u"1", DisplayPrefs::kLogAlwaysMiles, 0, 0},
        {u"LogView", u"DistFmt", u"2", DisplayPrefs::kLogAlwaysKm, 0, 0},
        {u"LogView", u"DistFmt", u"3", 0, 0, 0},
        {u"Statistics", u"DistFmt", u"1", DisplayPrefs::kSummaryInKm, 0, 0},
        {u"Statistics", u"DistFmt", u"2", 0, 0, 0},
        {u"DataEntry", u"DefaultWeight", u"150", 0, 150, 0},
        {u"LogView", u"DateFmt", u"2", 0, 0, 2},
        // A format outside the three shows dates as the first, not blank.
        {u"LogView", u"DateFmt", u"3", 0, 0, 0},
        {u"LogView", u"DateFmt", u"99999999999", 0, 0, 0},
    };
    for (const Case& c : cases) {
        MemoryProfile fresh;
        fresh.Write(c.section, c.key, c.value);
        const DisplayPrefs prefs = LoadDisplayPrefs(SettingsStore(fresh));
        SCOPED_TRACE(std::string(c.key, c.key + 3));
        EXPECT_EQ(prefs.flags, c.flags);
        EXPECT_EQ(prefs.defaultWeight, c.weight);
        EXPECT_EQ(prefs.dateFormat, c.dateFormat);
    }
}

// A stored weight no entry could hold means no default weight: cut to 16 bits,
// -5 became 65531, whose top bit means kg, so 32,763 kg.
TEST_F(SettingsStoreTest, DefaultWeightOutsideTheEntryRangeIsNone) {
    struct Case {
        const char16_t* weight;
        const char16_t* inKg;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {u"-5", u"0", 0},
        {u"-5", u"1", DisplayPrefs::kDefaultWeightInKg},
        {u"70000", u"0", 0},
        {u"20", u"0", 0},
        {u"21", u"0", 21},
        {u"606", u"0", 606},
        {u"607", u"0", 0},
        {u"275", u"1", DisplayPrefs::kDefaultWeightInKg | 275},
        {u"276", u"1", DisplayPrefs::kDefaultWeightInKg},
        {u"72abc", u"1", DisplayPrefs::kDefaultWeightInKg | 72},
    };
    for (const Case& c : cases) {
        MemoryProfile fresh;
        fresh.Write(u"DataEntry", u"DefaultWeight", c.weight);
        fresh.Write(u"DataEntry", u"DefaultWeightInKg", c.inKg);
        SCOPED_TRACE(
            std::string(c.weight, c.weight + std::char_traits<char16_t>::length(c.weight)));
        EXPECT_EQ(LoadDisplayPrefs(SettingsStore(fresh)).defaultWeight, c.expected);
    }
}

TEST_F(SettingsStoreTest, DefaultWeightInKgSetsBit15) {
    settings.WriteSettingNumber(SettingId::DefaultWeight, 150);
    settings.WriteSettingNumber(SettingId::DefaultWeightInKg, 1);
    EXPECT_EQ(LoadDisplayPrefs(settings).defaultWeight, 0x8000 | 150);
    settings.WriteSettingNumber(SettingId::DefaultWeightInKg, 2);
    EXPECT_EQ(LoadDisplayPrefs(settings).defaultWeight, 150);
}

TEST(OverlayProfile, OverridesReadFirstAndNeverReachTheBase) {
    MemoryProfile base;
    base.Write(u"LogView", u"DistFmt", u"1");
    base.Write(u"General", u"DataFile", u"log.dat");
    OverlayProfile overlay(base);
    overlay.Write(u"LogView", u"DistFmt", u"2");
    EXPECT_EQ(overlay.Read(u"LogView", u"DistFmt"), u"2");
    EXPECT_EQ(overlay.Read(u"General", u"DataFile"), u"log.dat");
    EXPECT_FALSE(overlay.Read(u"General", u"Init"));
    EXPECT_EQ(base.Read(u"LogView", u"DistFmt"), u"1");
}

} // namespace
} // namespace fellstride
