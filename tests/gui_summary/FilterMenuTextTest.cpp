/*
 * Checks FilterMenuText, the Display menu line for a filter kind. The line holds the kind's word
 * with its mnemonic ampersand and, in parentheses, the name of the current filter value: "All" for
 * -1, and nothing when the value names no item. A value outside the kind's range raises a program
 * error each time the text is made. A category removed after it was chosen raises one too, while
 * the filter keeps its value.
 */
#include "SummaryTestSupport.h"

#include "res/ProgramErrors.h"
#include "ui/FilterCommands.h"

namespace fellstride::test {

namespace {

// All four filter kinds, for the test that checks each menu line.
constexpr FilterKind kKinds[] = {FilterKind::Category, FilterKind::Activity, FilterKind::Equipment,
                                 FilterKind::Event};

class FilterMenuTextTest : public GuiTest {
protected:
    FilterMenuTextTest() {
        log.AddCategory(3, u"Races", 103);
        log.AppInfo().SetActivityName(5, u"Swim");
        log.AppInfo().AddEquipment(u"Shoes A");
        log.AppInfo().AddEquipment(u"Shoes B");
        log.AppInfo().AddEvent(u"Marathon");
    }

    ScreenLog log{{2003, 9, 10}};
};

TEST_F(FilterMenuTextTest, ShowsTheCurrentChoice) {
    struct Case {
        FilterKind kind;
        int value;
        const char* text;
    };
    // Activity 4 and equipment 7 name nothing but are in range, so they give empty parentheses
    // without any prompt.
    const Case cases[] = {
        {FilterKind::Category, -1, "&Category (All)..."},
        {FilterKind::Category, 3, "&Category (Races)..."},
        {FilterKind::Activity, -1, "Ac&tivity (All)..."},
        {FilterKind::Activity, 0, "Ac&tivity (Run)..."},
        {FilterKind::Activity, 5, "Ac&tivity (Swim)..."},
        {FilterKind::Activity, 4, "Ac&tivity ()..."},
        {FilterKind::Equipment, -1, "E&quipment (All)..."},
        {FilterKind::Equipment, 1, "E&quipment (Shoes B)..."},
        {FilterKind::Equipment, 7, "E&quipment ()..."},
        {FilterKind::Event, -1, "E&vent (All)..."},
        {FilterKind::Event, 0, "E&vent (Marathon)..."},
    };
    for (const Case& c : cases) {
        FilterValue(log.filters, c.kind) = c.value;
        EXPECT_EQ(FilterMenuText(c.kind, log.Context()), c.text);
    }
    EXPECT_TRUE(m_prompts.Shown().empty());
}

TEST_F(FilterMenuTextTest, ShowAllEntriesTurnsEveryChoiceBackToAll) {
    // The fourth value, 0, is the event filter, and event 0 is Marathon.
    log.filters = {3, 5, 1, 0};
    EXPECT_EQ(FilterMenuText(FilterKind::Event, log.Context()), "E&vent (Marathon)...");
    // A default Filters gives every kind All, as the loop shows.
    log.filters = Filters{};
    for (FilterKind kind : kKinds) {
        EXPECT_EQ(FilterMenuText(kind, log.Context()).remove('&'),
                  FilterKindWord(kind) + " (All)...");
    }
}

TEST_F(FilterMenuTextTest, ValueNamingNothingIsReportedEachTimeTheMenuOpens) {
    struct Case {
        FilterKind kind;
        int value;
        int error;
    };
    // Out-of-range category and activity values raise the unexpected-error id, while equipment and
    // event ones raise the selection-out-of-range id.
    const Case cases[] = {
        {FilterKind::Category, 16, res::kErrorUnexpected},
        {FilterKind::Activity, 8, res::kErrorUnexpected}, // no entry holds activity 8
        {FilterKind::Activity, 9, res::kErrorUnexpected},
        {FilterKind::Activity, -2, res::kErrorUnexpected},
        {FilterKind::Equipment, 30, res::kErrorSelectionOutOfRange},
        {FilterKind::Event, 16, res::kErrorSelectionOutOfRange},
        {FilterKind::Event, -5, res::kErrorSelectionOutOfRange},
    };
    for (const Case& c : cases) {
        FilterValue(log.filters, c.kind) = c.value;
        // ExpectProgramError queues one Ok per call, so each of the two passes must raise its own
        // report.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(FilterKindWord(c.kind).toStdString() + " " + std::to_string(c.value));
            QString text;
            ExpectProgramError(c.error, [&] { text = FilterMenuText(c.kind, log.Context()); });
            EXPECT_EQ(text.remove('&'), FilterKindWord(c.kind) + " ()...");
        }
        // Back to -1 so that a later case of the same kind does not meet this case's bad value.
        FilterValue(log.filters, c.kind) = -1;
    }
}

TEST_F(FilterMenuTextTest, CategoryFilterOnARemovedCategoryShowsError1018) {
    log.filters.category = 3;
    EXPECT_EQ(FilterMenuText(FilterKind::Category, log.Context()), "&Category (Races)...");
    // Removing category 103 leaves the filter value 3 naming nothing.
    log.RemoveCategory(103);
    ExpectProgramError(res::kErrorUnexpected,
                       [&] { FilterMenuText(FilterKind::Category, log.Context()); });
    EXPECT_EQ(log.filters.category, 3) << "the filter keeps its value until changed";
}

} // namespace

} // namespace fellstride::test
