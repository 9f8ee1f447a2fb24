#include "PrefsTestSupport.h"

#include <QComboBox>
#include <QRadioButton>

namespace fellstride {
namespace {

using SummaryPrefsTest = PrefsTest;

TEST_F(SummaryPrefsTest, KmAndMondayAreStoredAsOneDigitEach) {
    auto sheet = OpenSheet(CPreferencesSheet::SummaryScreenPage);
    EXPECT_TRUE(FindControl<QRadioButton>(sheet.get(), 1008)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(sheet.get(), 1010)->currentText(), "Sunday");

    FindControl<QRadioButton>(sheet.get(), 1009)->setChecked(true);
    FindControl<QComboBox>(sheet.get(), 1010)->setCurrentIndex(1);
    sheet->accept();

    EXPECT_EQ(Read(SettingId::StatDistFmt), u"1");
    EXPECT_EQ(Read(SettingId::WeekStarts), u"1");
}

TEST_F(SummaryPrefsTest, ValuesOutsideTheChoicesShowNothingAndWriteTheCharacterBeforeZero) {
    Write(SettingId::StatDistFmt, u"4");
    Write(SettingId::WeekStarts, u"7");
    auto sheet = OpenSheet(CPreferencesSheet::SummaryScreenPage);
    EXPECT_FALSE(FindControl<QRadioButton>(sheet.get(), 1008)->isChecked());
    EXPECT_FALSE(FindControl<QRadioButton>(sheet.get(), 1009)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(sheet.get(), 1010)->currentIndex(), -1);
    sheet->accept();

    EXPECT_EQ(Read(SettingId::StatDistFmt), u"/");
    EXPECT_EQ(Read(SettingId::WeekStarts), u"/");
}

} // namespace
} // namespace fellstride
