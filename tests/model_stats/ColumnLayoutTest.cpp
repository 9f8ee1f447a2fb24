/*
 * Checks how BuildColumnLayout turns the LogView slot settings and the DataEntry switches into the
 * list of shown log columns. It also checks that warningDue is set when a switched-off entry field
 * leaves a slot's column out. It covers ColumnHeaderText for the custom field's label and the sort
 * key helpers. NextSortKey keeps a direction bit above a column id, and ColumnIdFromHeaderText
 * maps header text back to a column.
 */
#include "model/ColumnLayout.h"
#include "model/AppInfoBlock.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "model/SortKey.h"

#include <gtest/gtest.h>

namespace fellstride {
namespace {

// One raw profile entry that a case writes before building its layout.
struct Setting {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
};

// Turns the shown columns into plain ints so that whole layouts compare with EXPECT_EQ.
std::vector<int> ShownIds(const ColumnLayout& layout) {
    std::vector<int> ids;
    for (const ShownColumn& column : layout.columns) {
        ids.push_back(static_cast<int>(column.id));
    }
    return ids;
}

TEST(ColumnLayout, SlotsAndDataEntrySwitchesChooseTheColumns) {
    struct Case {
        const char* name;
        std::vector<Setting> settings;
        std::vector<int> ids;
        bool warning;
    };
    // Column 14, the custom field, is missing from the defaults because UserField is off by
    // default.
    const std::vector<int> defaults{1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 10, 12, 13, 15};
    // From the cases: switching off an entry field drops its column, such as 9 for Equipment, 13
    // for heart rate, and 10 and 12 for event and weight, and this raises the warning. The custom
    // field leaving on its own raises none. An empty slot (-1) and an unknown id (16) show
    // nothing, and a slot holding junk parses as column 0.
    const Case cases[] = {
        {"defaults leave out the custom field silently", {}, defaults, false},
        {"custom field on",
         {{u"DataEntry", u"UserField", u"1"}},
         {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 10, 12, 13, 14, 15},
         false},
        // The custom field dropped after it does not hide Equipment's warning.
        {"equipment off, custom field off",
         {{u"DataEntry", u"Equipment", u"0"}},
         {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 10, 12, 13, 15},
         true},
        {"equipment off, custom field on",
         {{u"DataEntry", u"Equipment", u"0"}, {u"DataEntry", u"UserField", u"1"}},
         {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 10, 12, 13, 14, 15},
         true},
        {"heart rate off after the custom field",
         {{u"LogView", u"Col_14", u"13"},
          {u"LogView", u"Col_13", u"14"},
          {u"DataEntry", u"HeartRate", u"0"}},
         {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 10, 12, 15},
         true},
        {"event and weight off, custom field not in any slot",
         {{u"LogView", u"Col_14", u"-1"},
          {u"DataEntry", u"Event", u"0"},
          {u"DataEntry", u"Weight", u"0"}},
         {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 13, 15},
         true},
        {"empty and unknown slots",
         {{u"LogView", u"Col_0", u"-1"},
          {u"LogView", u"Col_2", u"16"},
          {u"LogView", u"Col_3", u"junk"},
          {u"LogView", u"Col_16", u"6"}},
         {2, 0, 11, 5, 6, 7, 8, 0, 9, 10, 12, 13, 15},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile;
        for (const Setting& s : c.settings) {
            profile.Write(s.section, s.key, s.value);
        }
        // nullptr stands for no app info block. The layout is built from the settings alone.
        const ColumnLayout layout = BuildColumnLayout(SettingsStore(profile), nullptr);
        EXPECT_EQ(ShownIds(layout), c.ids);
        EXPECT_EQ(layout.warningDue, c.warning);
    }
}

TEST(ColumnLayout, UnknownIdsStayInTheSlotListWithoutAColumn) {
    MemoryProfile profile;
    profile.Write(u"LogView", u"Col_1", u"16");
    const ColumnLayout layout = BuildColumnLayout(SettingsStore(profile), nullptr);
    // The unknown id 16 stays in slotIds at its slot, but the shown list skips it, so columns[1]
    // is the next slot's Distance column.
    EXPECT_EQ(layout.slotIds[1], 16);
    EXPECT_EQ(layout.slotIds[15], kEmptyColumnSlot);
    EXPECT_EQ(layout.columns[1].id, LogColumnId::Distance);
    EXPECT_EQ(layout.columns[1].header, u"Distance");
    EXPECT_EQ(layout.columns[1].width, 80);
}

TEST(ColumnLayout, CustomFieldHeaderNeedsTwoCharacters) {
    AppInfoBlock appInfo = MakeDefaultAppInfo();
    struct Case {
        std::u16string label;
        std::u16string header;
    };
    // A label shorter than two characters gives an empty header, as does a null app info block.
    const Case cases[] = {{u"", u""}, {u"X", u""}, {u"Shoe", u"Shoe"}};
    for (const Case& c : cases) {
        appInfo.SetUserFieldLabel(c.label);
        EXPECT_EQ(ColumnHeaderText(LogColumnId::UserField, &appInfo), c.header);
    }
    EXPECT_EQ(ColumnHeaderText(LogColumnId::UserField, nullptr), u"");
    EXPECT_EQ(ColumnHeaderText(LogColumnId::Calories, &appInfo), u"Calories");
    EXPECT_EQ(ColumnHeaderText(static_cast<LogColumnId>(16), &appInfo), u"");
}

TEST(SortKey, HeaderTapFlipsOnlyTheSameColumn) {
    struct Case {
        std::uint16_t current;
        LogColumnId tapped;
        std::uint16_t next;
    };
    // 0x8000 is the descending bit and the low bits are the column id. Tapping the same column
    // flips the bit, and tapping another column keeps the bit with the new id. For example, 0x0004
    // with Pace gives 0x000B, so Pace is 11.
    const Case cases[] = {
        {kInitialSortKey, LogColumnId::Date, 0x8001}, // the first Date tap sorts descending
        {0x8001, LogColumnId::Date, 0x0001},
        {0x8001, LogColumnId::Distance, 0x8003}, // another column keeps the direction
        {0x0004, LogColumnId::Pace, 0x000B},
        {0x000E, LogColumnId::UserField, 0x800E},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextSortKey(c.current, c.tapped), c.next)
            << c.current << " " << static_cast<int>(c.tapped);
    }
}

TEST(SortKey, HeaderTextMatchesTheFirstTitleItBeginsWith) {
    struct Case {
        std::u16string_view header;
        LogColumnId id;
    };
    // Titles are matched by prefix in their table order, so "Dated" gives Date. Text that matches
    // no title, including empty text, falls to UserField, because the custom field's header is its
    // free label.
    const Case cases[] = {
        {u"Entry", LogColumnId::Entry},         {u"Date", LogColumnId::Date},
        {u"Equipment", LogColumnId::Equipment}, {u"Event", LogColumnId::Event},
        {u"Heartrate", LogColumnId::HeartRate}, {u"Calories", LogColumnId::Calories},
        {u"Dated", LogColumnId::Date},          {u"Shoe", LogColumnId::UserField},
        {u"", LogColumnId::UserField},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColumnIdFromHeaderText(c.header), c.id)
            << std::string(c.header.begin(), c.header.end());
    }
}

} // namespace
} // namespace fellstride
