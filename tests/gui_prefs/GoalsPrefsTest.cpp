/*
 * Tests the goals page of the preferences sheet through its named controls. Stored goals appear in
 * the statistics distance unit or in hours, are edited there, and OK writes them back in km or
 * seconds. Rows stop growing at kMaxGoals. The fixture adds a cast to the goals page and a lookup
 * of controls by object name.
 */
#include "PrefsTestSupport.h"

#include "dialogs/GoalsPrefsPage.h"
#include "model/GoalSettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace fellstride {
namespace {

class GoalsPrefsTest : public PrefsTest {
protected:
    // Takes the widget on the GoalsPage tab as the goals page; the static_cast assumes that tab
    // holds a GoalsPrefsPage.
    GoalsPrefsPage& Page(PreferencesDialog& sheet) const {
        return *static_cast<GoalsPrefsPage*>(sheet.Tabs()->widget(PreferencesDialog::GoalsPage));
    }
    // Finds a control by object name. A miss records a non-fatal failure naming the control and
    // still returns the null pointer.
    template <class Control> Control* Named(PreferencesDialog& sheet, const char* name) const {
        auto* control = sheet.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

// Targets are typed in the statistics unit or in hours and kept in km or
// seconds, so that a change of unit keeps the goal.
TEST_F(GoalsPrefsTest, TargetsShowInTheUnitAndAreKeptInKmAndSeconds) {
    // Each case stores 40 km. In miles that is 40 / 1.609344 ≈ 24.85, inside the 0.05 tolerance of
    // 24.9.
    const struct {
        const char* name;
        const char16_t* unit; // StatDistFmt: 0 miles, 1 km
        double shownDistance;
        const char* suffix;
    } cases[] = {
        {"km", u"1", 40.0, " km"},
        {"miles", u"0", 24.9, " mi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(setting::StatDistFmt, c.unit);
        // The second goal's 72000 seconds show as 20 hours, its activity 2 as Bike, and
        // GoalPeriod::Month as combo index 1.
        WriteGoals(m_settings, {{GoalMeasure::Distance, GoalPeriod::Week, -1, 40.0},
                                {GoalMeasure::Duration, GoalPeriod::Month, 2, 72000.0}});
        auto sheet = OpenSheet(PreferencesDialog::GoalsPage);
        auto* distance = Named<QDoubleSpinBox>(*sheet, "goalTarget1");
        EXPECT_NEAR(distance->value(), c.shownDistance, 0.05);
        EXPECT_EQ(distance->suffix(), c.suffix);
        EXPECT_DOUBLE_EQ(Named<QDoubleSpinBox>(*sheet, "goalTarget2")->value(), 20.0);
        EXPECT_EQ(Named<QComboBox>(*sheet, "goalActivity2")->currentText(), "Bike");
        EXPECT_EQ(Named<QComboBox>(*sheet, "goalPeriod2")->currentIndex(), 1);

        // 2.5 hours are kept as 9000 seconds. Switching row 1's measure to index 1 makes it a
        // duration in hours, so 1.0 becomes 3600 seconds.
        Named<QDoubleSpinBox>(*sheet, "goalTarget2")->setValue(2.5);
        Named<QComboBox>(*sheet, "goalMeasure1")->setCurrentIndex(1);
        EXPECT_EQ(distance->suffix(), " h");
        distance->setValue(1.0);
        sheet->accept();

        const std::vector<Goal> stored = ReadGoals(m_settings);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0].measure, GoalMeasure::Duration);
        EXPECT_DOUBLE_EQ(stored[0].target, 3600.0);
        EXPECT_DOUBLE_EQ(stored[1].target, 9000.0);
        EXPECT_EQ(stored[1].activity, 2);
    }
}

TEST_F(GoalsPrefsTest, GoalsAreAddedAndRemovedUpToTheMost) {
    Write(setting::StatDistFmt, u"1");
    WriteGoals(m_settings, {{GoalMeasure::Distance, GoalPeriod::Week, -1, 10.0},
                            {GoalMeasure::Distance, GoalPeriod::Year, -1, 2000.0}});
    auto sheet = OpenSheet(PreferencesDialog::GoalsPage);
    GoalsPrefsPage& page = Page(*sheet);
    Named<QToolButton>(*sheet, "removeGoal1")->click();
    ASSERT_EQ(page.GoalRows(), 1);
    EXPECT_EQ(page.Goals().front().period, GoalPeriod::Year);

    // The loop ends only when the page disables Add, which the next line expects at kMaxGoals
    // rows.
    while (page.AddButton()->isEnabled()) {
        page.AddButton()->click();
    }
    EXPECT_EQ(page.GoalRows(), kMaxGoals);
    Named<QDoubleSpinBox>(*sheet, "goalTarget2")->setValue(5.0);
    sheet->accept();
    // Rows left at 0 are no goals.
    const std::vector<Goal> stored = ReadGoals(m_settings);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_DOUBLE_EQ(stored[1].target, 5.0);
}

} // namespace
} // namespace fellstride
