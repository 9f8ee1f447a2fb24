#include "PrefsTestSupport.h"

#include "dialogs/PreferenceCommands.h"
#include "res/ActivityPrefsTemplate.h"
#include "res/SummaryPrefsTemplate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <vector>

namespace fellstride {
namespace {

// Every setting the pages can touch, read as the program reads it.
std::vector<long> SettingNumbers(const SettingsStore& settings) {
    std::vector<long> numbers;
    for (int id = 1; id <= 56; ++id) {
        numbers.push_back(settings.ReadSettingNumber(static_cast<SettingId>(id)));
    }
    for (int slot = 0; slot < kColumnSlotCount; ++slot) {
        numbers.push_back(settings.ReadSettingNumber(ColumnSlotSetting(slot)));
    }
    for (int column = 1; column <= 9; ++column) {
        numbers.push_back(settings.ReadSettingNumber(SettingId::StatCol, column));
    }
    return numbers;
}

class PreferencesSheetTest : public PrefsTest {
protected:
    // Settings and a block that differ from the defaults wherever a page reads.
    void Customise() {
        Write(SettingId::HeartRate, u"0");
        Write(SettingId::UserField, u"1");
        Write(SettingId::DatePresetMode, u"1");
        Write(SettingId::ExactTemp, u"1");
        Write(SettingId::ExactTempUnits, u"1");
        Write(SettingId::DefaultWeight, u"72");
        Write(SettingId::DefaultWeightInKg, u"1");
        Write(SettingId::DefaultWeightAuto, u"1");
        Write(SettingId::LogDistFmt, u"2");
        Write(SettingId::DateFmt, u"1");
        Write(ColumnSlotSetting(0), u"11");
        Write(SettingId::StatDistFmt, u"1");
        Write(SettingId::WeekStarts, u"3");
        m_appInfo.SetUserFieldLabel(u"Cadence");
        m_appInfo.activitySpeedFlags = 0x0005;
        m_appInfo.activityCalorieRules[4] = 0x2123; // a speed-based kind
    }
};

TEST_F(PreferencesSheetTest, OkWithoutChangesKeepsEverySettingAndTheBlock) {
    for (bool customised : {false, true}) {
        SCOPED_TRACE(customised ? "customised" : "fresh");
        if (customised) {
            Customise();
        }
        const std::vector<long> before = SettingNumbers(m_settings);
        const std::u16string weightBefore = Read(SettingId::DefaultWeight);
        const AppInfoBlock blockBefore = m_appInfo;

        auto sheet = OpenSheet(PreferencesDialog::DataEntryPage);
        for (int page = 0; page < PreferencesDialog::PageCount; ++page) {
            sheet->Tabs()->setCurrentIndex(page);
        }
        sheet->accept();

        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(SettingNumbers(m_settings), before);
        EXPECT_EQ(Read(SettingId::DefaultWeight), weightBefore);
        EXPECT_EQ(std::memcmp(&m_appInfo, &blockBefore, sizeof m_appInfo), 0);
    }
}

TEST_F(PreferencesSheetTest, OnlyPagesThatWereShownStore) {
    Write(ColumnSlotSetting(2), u"-1"); // a gap the Log Screen page would close up
    Write(SettingId::WeekStarts, u"9"); // the Summary Screen page would write "/"
    auto sheet = OpenSheet(PreferencesDialog::DataEntryPage);
    EXPECT_TRUE(sheet->WasShown(PreferencesDialog::DataEntryPage));
    EXPECT_FALSE(sheet->WasShown(PreferencesDialog::LogScreenPage));

    sheet->accept();

    EXPECT_EQ(Read(ColumnSlotSetting(2)), u"-1");
    EXPECT_EQ(Read(ColumnSlotSetting(15)), u"15");
    EXPECT_EQ(Read(SettingId::WeekStarts), u"9");
    EXPECT_EQ(Read(SettingId::HeartRate), u"1"); // the first page is shown at open
}

TEST_F(PreferencesSheetTest, CancelStoresNothing) {
    auto sheet = OpenSheet(PreferencesDialog::SummaryScreenPage);
    FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->setCurrentIndex(1);
    sheet->Tabs()->setCurrentIndex(PreferencesDialog::ActivitySetupPage);
    FindControl<QLineEdit>(sheet.get(), res::kActivityRateId)->setText(QStringLiteral("2"));
    sheet->reject();

    EXPECT_EQ(Read(SettingId::WeekStarts), u"0");
    EXPECT_EQ(m_appInfo.activityCalorieRules[0], 1036);
}

TEST_F(PreferencesSheetTest, RunPreferencesTellsOkFromCancel) {
    for (bool ok : {true, false}) {
        QTimer::singleShot(0, [ok] {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            ok ? sheet->accept() : sheet->reject();
        });
        EXPECT_EQ(RunPreferences(nullptr, m_appInfo, m_settings), ok);
    }
}

} // namespace
} // namespace fellstride
