/*
 * Checks that SettingsStore turns each row of the settings table into the section, key and stored
 * text a profile holds, and reads texts back the way each row says. Most tests use a MemoryProfile
 * fixture under the store, so they can write raw texts and then read typed values, or write typed
 * values and then inspect the raw texts. Other tests check the whole table through the
 * FELLSTRIDE_SETTINGS macro list, and check ParseSettingNumber, LoadDisplayPrefs and
 * OverlayProfile.
 */
#include "model/SettingsStore.h"
#include "model/MemoryProfile.h"
#include "model/OverlayProfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace fellstride {
namespace {

// A plain row carries its own SettingKey. The numbered and named overloads below reach through to
// the row they wrap, so the macro test can take a section and key from any kind of table entry.
template <class Row> SettingKey NameOf(const Row& row) {
    return row.name;
}
template <class Row> SettingKey NameOf(const NumberedRows<Row>& rows) {
    return rows.row.name;
}
template <class Row> SettingKey NameOf(const NamedRows<Row>& rows) {
    return rows.row.name;
}

// profile is declared before settings so it is built first; the store keeps working with the
// object it was given, and member order decides construction order.
class SettingsStoreTest : public ::testing::Test {
protected:
    MemoryProfile profile;
    SettingsStore settings{profile};
};

TEST_F(SettingsStoreTest, FreshProfileReadsTableDefaults) {
    EXPECT_EQ(settings.Read(setting::DataFile), u"Fellstride.dat");
    EXPECT_EQ(settings.Read(setting::CategoryFilter), -1);
    EXPECT_TRUE(settings.Read(setting::HeartRate));
    EXPECT_FALSE(settings.Read(setting::UserField));
    EXPECT_EQ(settings.Read(setting::Init), 0);
    EXPECT_EQ(settings.Read(setting::StartScreen), ViewMode::LogScreen);
    // Default column ids for a few slots. Slots 9 and 16 both default to column 0.
    const struct {
        int slot;
        int column;
    } slots[] = {{0, 1}, {4, 11}, {9, 0}, {16, 0}};
    for (const auto& c : slots) {
        EXPECT_EQ(settings.Read(setting::ColumnSlot, c.slot), c.column) << c.slot;
    }
    // Statistic columns default to their number minus one, so column 1 gives 0 and column 9 gives
    // 8.
    EXPECT_EQ(settings.Read(setting::StatisticColumn, 1), 0);
    EXPECT_EQ(settings.Read(setting::StatisticColumn, 9), 8);
    EXPECT_EQ(settings.Read(setting::RetirementKm, 7), 0.0);
    EXPECT_EQ(settings.Read(setting::DialogSize, u"Preferences"), StoredSize{});
    EXPECT_TRUE(settings.Read(setting::MainWindowPlace).empty());
    EXPECT_TRUE(settings.Read(setting::ColumnWidths, u"Log").empty());
}

TEST_F(SettingsStoreTest, RowsKeepTheirSectionAndKey) {
    // Numbered rows append the number to a fixed prefix. Named rows put the name before a fixed
    // suffix, as "Filter" becomes "FilterSize".
    EXPECT_EQ(SettingsStore::KeyOf(setting::ColumnSlot, 12), u"Col_12");
    EXPECT_EQ(setting::ColumnSlot.row.name.section, u"LogView");
    EXPECT_EQ(SettingsStore::KeyOf(setting::StatisticColumn, 3), u"StatCol3");
    EXPECT_EQ(SettingsStore::KeyOf(setting::RetirementKm, 7), u"RetireKm_7");
    EXPECT_EQ(SettingsStore::KeyOf(setting::DialogSize, u"Filter"), u"FilterSize");
    EXPECT_EQ(SettingsStore::KeyOf(setting::ColumnWidths, u"Log"), u"LogColumnWidths");

    settings.Write(setting::ColumnSlot, 3, -1);
    // StatDistFmt and LogDistFmt share the key DistFmt and differ only by section, which the
    // profile reads below confirm.
    settings.Write(setting::StatDistFmt, 1);
    settings.Write(setting::LogDistFmt, 2);
    // Enum rows store the enum's number, so SummaryScreen is stored as "1".
    settings.Write(setting::StartScreen, ViewMode::SummaryScreen);
    EXPECT_EQ(profile.Read(u"LogView", u"Col_3"), u"-1");
    EXPECT_EQ(profile.Read(u"Statistics", u"DistFmt"), u"1");
    EXPECT_EQ(profile.Read(u"LogView", u"DistFmt"), u"2");
    EXPECT_EQ(profile.Read(u"General", u"ViewModePref"), u"1");
}

// Every row has a place of its own in the file.
TEST(SettingsTable, NoTwoRowsShareAKey) {
    std::set<std::pair<std::u16string_view, std::u16string_view>> keys;
// Expands once per table entry. set::insert returns false in .second when the section and key are
// already present, and the output names the clashing entry.
#define FELLSTRIDE_KEY_OF(name, ...)                                                               \
    EXPECT_TRUE(keys.insert({NameOf(setting::name).section, NameOf(setting::name).key}).second)    \
        << #name;
    FELLSTRIDE_SETTINGS(FELLSTRIDE_KEY_OF)
#undef FELLSTRIDE_KEY_OF
    EXPECT_GT(keys.size(), 30u);
}

// IsSettingKey accepts numbered keys only inside each family's range: Col_0 to Col_16, StatCol1 to
// StatCol9, and RetireKm_ up to but not including 65536. It rejects leading zeros, signs, an empty
// number and a different letter case.
TEST(SettingsTable, KeysOfTheTableAreKnownAndNoOthers) {
    const struct {
        std::u16string_view section;
        std::u16string_view key;
        bool known;
    } cases[] = {
        {u"General", u"DataFile", true},      {u"LogView", u"DataFile", false},
        {u"General", u"Nothing", false},      {u"LogView", u"Col_0", true},
        {u"LogView", u"Col_16", true},        {u"LogView", u"Col_17", false},
        {u"LogView", u"Col_-1", false},       {u"LogView", u"Col_03", false},
        {u"LogView", u"Col_", false},         {u"Statistics", u"StatCol0", false},
        {u"Statistics", u"StatCol9", true},   {u"Statistics", u"StatCol10", false},
        {u"Equipment", u"RetireKm_7", true},  {u"Equipment", u"RetireKm_65536", false},
        {u"Equipment", u"RetireKm_x", false}, {u"Window", u"PreferencesSize", true},
        {u"Window", u"Size", false},          {u"Window", u"MainWindow", true},
        {u"logview", u"col_3", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSettingKey(c.section, c.key), c.known)
            << std::string(c.key.begin(), c.key.end());
    }
}

// What each kind of row makes of a stored text: a value outside a row's
// choices or range takes effect as the row says, as it always has.
TEST_F(SettingsStoreTest, StoredTextsTakeEffectAsTheirRowSays) {
    // Each case writes one text to all five keys and then reads every row. The expected columns
    // show the rules. A bool is true for any nonzero leading number. WeekStarts wraps modulo 7
    // into 0..6, so -1 gives 6 and 12 gives 5. DateFmt keeps 0..2 and otherwise reads 0.
    // ExactTempUnits reads 1 for any nonzero value. EventFilter keeps the number, but reads -1 for
    // 99999999999, which does not fit an int.
    const struct {
        const char16_t* text;
        bool heartRate;
        int weekStarts;
        int dateFormat;
        int celsius;
        int filter;
    } cases[] = {
        {u"1", true, 1, 1, 1, 1},      {u"0", false, 0, 0, 0, 0},
        {u"2", true, 2, 2, 1, 2},      {u"7", true, 0, 0, 1, 7},
        {u"9", true, 2, 0, 1, 9},      {u"-1", true, 6, 0, 1, -1},
        {u"12abc", true, 5, 0, 1, 12}, {u"abc", false, 0, 0, 0, 0},
        {u"", false, 0, 0, 0, 0},      {u"99999999999", true, 99999999999 % 7, 0, 1, -1},
    };
    for (const auto& c : cases) {
        // char16_t texts do not print through gtest, so the trace shows the text's length to tell
        // the cases apart.
        SCOPED_TRACE(std::u16string_view(c.text).size());
        // The fixture is shared by all cases, so each case overwrites the same five keys before
        // reading them.
        for (const auto& [section, key] : {std::pair{u"DataEntry", u"HeartRate"},
                                           {u"Statistics", u"WeekStarts"},
                                           {u"LogView", u"DateFmt"},
                                           {u"DataEntry", u"ExactTempUnits"},
                                           {u"General", u"EventFilter"}}) {
            profile.Write(section, key, c.text);
        }
        EXPECT_EQ(settings.Read(setting::HeartRate), c.heartRate);
        EXPECT_EQ(settings.Read(setting::WeekStarts), c.weekStarts);
        EXPECT_EQ(settings.Read(setting::DateFmt), c.dateFormat);
        EXPECT_EQ(settings.Read(setting::ExactTempUnits), c.celsius);
        EXPECT_EQ(settings.Read(setting::EventFilter), c.filter);
    }
}

TEST_F(SettingsStoreTest, TypedWritesStoreTheTextsTheFileAlwaysHeld) {
    settings.Write(setting::CategoryFilter, -1);
    settings.Write(setting::HeartRate, false);
    settings.Write(setting::UserField, true);
    settings.Write(setting::DataFile, u"/tmp/a.dat");
    // Doubles are stored in their shortest form, so 0.0 is stored as "0". A negative distance such
    // as -5.0 is also stored as "0".
    settings.Write(setting::RetirementKm, 7, 804.672);
    settings.Write(setting::RetirementKm, 8, 0.0);
    settings.Write(setting::RetirementKm, 9, -5.0);
    EXPECT_EQ(profile.Read(u"General", u"CategoryFilter"), u"-1");
    EXPECT_EQ(profile.Read(u"DataEntry", u"HeartRate"), u"0");
    EXPECT_EQ(profile.Read(u"DataEntry", u"UserField"), u"1");
    EXPECT_EQ(profile.Read(u"General", u"DataFile"), u"/tmp/a.dat");
    EXPECT_EQ(profile.Read(u"Equipment", u"RetireKm_7"), u"804.672");
    EXPECT_EQ(profile.Read(u"Equipment", u"RetireKm_8"), u"0");
    EXPECT_EQ(profile.Read(u"Equipment", u"RetireKm_9"), u"0");
    EXPECT_EQ(settings.Read(setting::DataFile), u"/tmp/a.dat");
}

TEST_F(SettingsStoreTest, AFamilyNumberOutsideItsRowsReadsTheFallbackAndWritesNothing) {
    // Slot 0 is inside the range and is written. Slot 17 and StatCol 0 are outside, so the profile
    // reads below show nothing was stored.
    settings.Write(setting::ColumnSlot, 0, 6);
    settings.Write(setting::ColumnSlot, 17, 9);
    settings.Write(setting::StatisticColumn, 0, 9);
    EXPECT_FALSE(profile.Read(u"LogView", u"Col_17"));
    EXPECT_FALSE(profile.Read(u"Statistics", u"StatCol0"));
    EXPECT_EQ(settings.Read(setting::ColumnSlot, 0), 6);
    // Reading any number outside a family's range, including INT_MIN, gives -1 rather than a table
    // default.
    EXPECT_EQ(settings.Read(setting::ColumnSlot, 20), -1);
    EXPECT_EQ(settings.Read(setting::ColumnSlot, -5), -1);
    EXPECT_EQ(settings.Read(setting::StatisticColumn, INT_MIN), -1);
}

TEST_F(SettingsStoreTest, TextsAreCutToTheirLength) {
    // The cut applies both ways: a long text already in the profile is shortened on read, and a
    // long text passed to Write is shortened before it is stored.
    const std::u16string longPath(kMaxPathChars + 10, u'a');
    profile.Write(u"General", u"DataFile", longPath);
    EXPECT_EQ(settings.Read(setting::DataFile).size(), kMaxPathChars);
    settings.Write(setting::DataFile, longPath);
    EXPECT_EQ(profile.Read(u"General", u"DataFile")->size(), kMaxPathChars);
}

TEST_F(SettingsStoreTest, WindowValuesKeepTheirKinds) {
    settings.Write(setting::DialogSize, u"Filter", StoredSize{640, 480});
    settings.Write(setting::MainWindowPlace, StoredBytes{1, 0, 255});
    settings.Write(setting::ColumnWidths, u"Log", {{1, 70}, {14, 105}});
    // ReadValue shows the stored kinds. Sizes and byte arrays keep their own types, and widths
    // become a list of "id:width" texts.
    EXPECT_EQ(profile.ReadValue(u"Window", u"FilterSize"), StoredValue(StoredSize{640, 480}));
    EXPECT_EQ(profile.ReadValue(u"Window", u"MainWindow"), StoredValue(StoredBytes{1, 0, 255}));
    EXPECT_EQ(profile.ReadValue(u"Window", u"LogColumnWidths"),
              StoredValue(StoredList{u"1:70", u"14:105"}));
    EXPECT_EQ(settings.Read(setting::DialogSize, u"Filter"), (StoredSize{640, 480}));

    // Widths as a hand-edited or plainly read file gives them: a list of one
    // is a text, and items that are no width are left out.
    const struct {
        // From the cases: a single text is split at commas, and a space after the colon is
        // allowed. Items with a non-numeric id, a width of 0 or less, or no colon are dropped. A
        // stored size gives no widths at all.
        StoredValue stored;
        std::map<int, int> widths;
    } cases[] = {
        {std::u16string(u"3:80"), {{3, 80}}},
        {std::u16string(u"3:80, 4: 90,x:1,5:0,6:-2,7"), {{3, 80}, {4, 90}}},
        {StoredList{u"3:80", u"junk", u"4:90"}, {{3, 80}, {4, 90}}},
        {StoredSize{1, 2}, {}},
    };
    for (const auto& c : cases) {
        profile.WriteValue(u"Window", u"LogColumnWidths", c.stored);
        EXPECT_EQ(settings.Read(setting::ColumnWidths, u"Log"), c.widths);
    }
    // A text where a size belongs reads as none.
    profile.Write(u"Window", u"FilterSize", u"640x480");
    EXPECT_EQ(settings.Read(setting::DialogSize, u"Filter"), StoredSize{});
}

TEST(ParseSettingNumber, ReadsTheLeadingNumber) {
    struct Case {
        std::u16string_view text;
        long value;
    };
    // The cases behave like a base-10 strtol. Leading blanks and one sign are skipped and parsing
    // stops at the first non-digit, so "-0x10" reads as -0, that is 0. A lone or doubled sign
    // gives 0, and values out of range saturate at LONG_MAX or LONG_MIN.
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
    // Log DistFmt 1 and 2 set the always-miles and always-km flags, and 3 sets neither. Statistics
    // DistFmt 1 alone sets kSummaryInKm.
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
        // Each case uses a new profile so that only its one key differs from the defaults.
        MemoryProfile fresh;
        fresh.Write(c.section, c.key, c.value);
        const DisplayPrefs prefs = LoadDisplayPrefs(SettingsStore(fresh));
        // The first three characters, "Dis", "Def" and "Dat", are enough to tell which key a
        // failing case set.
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
    // From the cases: pounds are accepted from 21 to 274, and kilograms up to 275. Outside that
    // range the weight becomes 0, but the kg flag still stays set when DefaultWeightInKg is 1.
    const Case cases[] = {
        {u"-5", u"0", 0},
        {u"-5", u"1", DisplayPrefs::kDefaultWeightInKg},
        {u"70000", u"0", 0},
        {u"20", u"0", 0},
        {u"21", u"0", 21},
        {u"274", u"0", 274},
        {u"275", u"0", 0}, // more pounds than an entry holds as pounds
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

// The kg flag is bit 15, ORed onto the weight. Only the text "1" counts as kg, so "2" leaves the
// plain 150.
TEST_F(SettingsStoreTest, DefaultWeightInKgSetsBit15) {
    settings.Write(setting::DefaultWeight, 150);
    settings.Write(setting::DefaultWeightInKg, 1);
    EXPECT_EQ(LoadDisplayPrefs(settings).defaultWeight, 0x8000 | 150);
    profile.Write(u"DataEntry", u"DefaultWeightInKg", u"2");
    EXPECT_EQ(LoadDisplayPrefs(settings).defaultWeight, 150);
}

// Writes go to the overlay only and leave the base at "1". Reads try the overlay first, then the
// base, and give nothing when neither holds the key.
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
