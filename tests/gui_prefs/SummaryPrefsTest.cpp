/*
 * Tests the Summary Screen page's distance unit and week-start choices. A fresh profile shows
 * miles and Sunday, and km and Monday are stored as "1" each. Stored values outside the choices
 * are shown, and written back, as the choice in effect.
 */
#include "PrefsTestSupport.h"

#include "res/SummaryPrefsTemplate.h"

#include <QComboBox>
#include <QRadioButton>

namespace fellstride {
namespace {

using SummaryPrefsTest = PrefsTest;

TEST_F(SummaryPrefsTest, KmAndMondayAreStoredAsOneDigitEach) {
    auto sheet = OpenSheet(PreferencesDialog::SummaryScreenPage);
    EXPECT_TRUE(FindControl<QRadioButton>(sheet.get(), res::kSummaryMilesId)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->currentText(),
              "Sunday");

    FindControl<QRadioButton>(sheet.get(), res::kSummaryKmId)->setChecked(true);
    FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->setCurrentIndex(1);
    sheet->accept();

    EXPECT_EQ(Read(setting::StatDistFmt), u"1");
    EXPECT_EQ(Read(setting::WeekStarts), u"1");
}

// A stored number outside the choices is shown as the choice in effect, and OK
// writes that one back: it showed nothing and OK wrote "/".
TEST_F(SummaryPrefsTest, ValuesOutsideTheChoicesShowTheChoiceInEffect) {
    // Units 4, -1 and x all fall back to miles, written as 0. In these cases the day is the stored
    // number modulo 7, counted from Sunday: 9 gives 2 (Tuesday), -1 gives 6 (Saturday) and 7 gives
    // 0 (Sunday).
    const struct {
        const char16_t* unit;
        const char16_t* weekStarts;
        const char* dayShown;
        const char16_t* weekStartsWritten;
    } cases[] = {
        {u"4", u"9", "Tuesday", u"2"},
        {u"-1", u"-1", "Saturday", u"6"},
        {u"x", u"7", "Sunday", u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayShown);
        Write(setting::StatDistFmt, c.unit);
        Write(setting::WeekStarts, c.weekStarts);
        auto sheet = OpenSheet(PreferencesDialog::SummaryScreenPage);
        EXPECT_TRUE(FindControl<QRadioButton>(sheet.get(), res::kSummaryMilesId)->isChecked());
        EXPECT_EQ(FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->currentText(),
                  c.dayShown);
        sheet->accept();

        EXPECT_EQ(Read(setting::StatDistFmt), u"0");
        EXPECT_EQ(Read(setting::WeekStarts), c.weekStartsWritten);
    }
}

} // namespace
} // namespace fellstride
