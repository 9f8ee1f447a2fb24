#include "PrefsTestSupport.h"

#include "res/SummaryPrefsTemplate.h"

#include <QComboBox>
#include <QRadioButton>

namespace fellstride {
namespace {

using SummaryPrefsTest = PrefsTest;

TEST_F(SummaryPrefsTest, KmAndMondayAreStoredAsOneDigitEach) {
    auto sheet = OpenSheet(CPreferencesSheet::SummaryScreenPage);
    EXPECT_TRUE(FindControl<QRadioButton>(sheet.get(), res::kSummaryMilesId)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->currentText(),
              "Sunday");

    FindControl<QRadioButton>(sheet.get(), res::kSummaryKmId)->setChecked(true);
    FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->setCurrentIndex(1);
    sheet->accept();

    EXPECT_EQ(Read(SettingId::StatDistFmt), u"1");
    EXPECT_EQ(Read(SettingId::WeekStarts), u"1");
}

TEST_F(SummaryPrefsTest, ValuesOutsideTheChoicesShowNothingAndWriteTheCharacterBeforeZero) {
    Write(SettingId::StatDistFmt, u"4");
    Write(SettingId::WeekStarts, u"7");
    auto sheet = OpenSheet(CPreferencesSheet::SummaryScreenPage);
    EXPECT_FALSE(FindControl<QRadioButton>(sheet.get(), res::kSummaryMilesId)->isChecked());
    EXPECT_FALSE(FindControl<QRadioButton>(sheet.get(), res::kSummaryKmId)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->currentIndex(), -1);
    sheet->accept();

    EXPECT_EQ(Read(SettingId::StatDistFmt), u"/");
    EXPECT_EQ(Read(SettingId::WeekStarts), u"/");
}

} // namespace
} // namespace fellstride
