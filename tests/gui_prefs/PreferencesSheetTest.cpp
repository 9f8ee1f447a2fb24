/*
 * Tests the preferences sheet as a whole. OK without edits keeps every setting and the app-info
 * block, only pages that were shown store, Cancel stores nothing, and RunPreferences reports OK or
 * Cancel. SettingNumbers snapshots each setting the pages touch as the store reads it, so a page
 * that rewrites a value differently shows up as a changed number.
 */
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
    // Collects the flags, the choices, the default weight, every column slot, then the statistic
    // columns numbered from 1 to kStatisticPositions.
    std::vector<long> numbers;
    for (const FlagRow& row :
         {setting::UserField, setting::HeartRate, setting::Weight, setting::Equipment,
          setting::Event, setting::ExactTemp, setting::DefaultWeightAuto}) {
        numbers.push_back(settings.Read(row));
    }
    for (const ChoiceRow<int>& row :
         {setting::DatePresetMode, setting::ExactTempUnits, setting::DefaultWeightInKg,
          setting::LogDistFmt, setting::DateFmt, setting::StatDistFmt, setting::WeekStarts}) {
        numbers.push_back(settings.Read(row));
    }
    numbers.push_back(settings.Read(setting::DefaultWeight));
    for (int slot = 0; slot < kColumnSlotCount; ++slot) {
        numbers.push_back(settings.Read(setting::ColumnSlot, slot));
    }
    for (int column = 1; column <= kStatisticPositions; ++column) {
        numbers.push_back(settings.Read(setting::StatisticColumn, column));
    }
    return numbers;
}

class PreferencesSheetTest : public PrefsTest {
protected:
    // Settings and a block that differ from the defaults wherever a page reads.
    void Customise() {
        // Each value differs from what a fresh profile reads, so a page that stored its own
        // default instead of the value it showed would change the snapshot.
        Write(setting::HeartRate, u"0");
        Write(setting::UserField, u"1");
        Write(setting::DatePresetMode, u"1");
        Write(setting::ExactTemp, u"1");
        Write(setting::ExactTempUnits, u"1");
        Write(setting::DefaultWeight, u"72");
        Write(setting::DefaultWeightInKg, u"1");
        Write(setting::DefaultWeightAuto, u"1");
        Write(setting::LogDistFmt, u"2");
        Write(setting::DateFmt, u"1");
        Write(setting::ColumnSlot, 0, u"11");
        Write(setting::StatDistFmt, u"1");
        Write(setting::WeekStarts, u"3");
        m_appInfo.SetUserFieldLabel(u"Cadence");
        // The block is changed in memory; the test compares it byte for byte after OK.
        m_appInfo.activitySpeedFlags = 0x0005;
        m_appInfo.activityCalorieRules[4] = 0x2123; // a speed-based kind
    }
};

TEST_F(PreferencesSheetTest, OkWithoutChangesKeepsEverySettingAndTheBlock) {
    // Both passes share one fixture, so the customised pass starts from the settings that the
    // fresh pass's OK stored.
    for (bool customised : {false, true}) {
        SCOPED_TRACE(customised ? "customised" : "fresh");
        if (customised) {
            Customise();
        }
        const std::vector<long> before = SettingNumbers(m_settings);
        // A fresh profile holds no text; OK stores the default's.
        const std::u16string weightBefore = Read(setting::DefaultWeight).value_or(u"0");
        const AppInfoBlock blockBefore = m_appInfo;

        auto sheet = OpenSheet(PreferencesDialog::DataEntryPage);
        // Visiting each tab marks each page as shown, so every page stores on OK.
        for (int page = 0; page < PreferencesDialog::PageCount; ++page) {
            sheet->Tabs()->setCurrentIndex(page);
        }
        sheet->accept();

        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(SettingNumbers(m_settings), before);
        EXPECT_EQ(Read(setting::DefaultWeight), weightBefore);
        EXPECT_EQ(std::memcmp(&m_appInfo, &blockBefore, sizeof m_appInfo), 0);
    }
}

TEST_F(PreferencesSheetTest, OnlyPagesThatWereShownStore) {
    // Only the Data Entry page is shown. On OK the gap stays, slot 15 is still unwritten and
    // WeekStarts keeps 9, while HeartRate is written.
    Write(setting::ColumnSlot, 2, u"-1"); // a gap the Log Screen page would close up
    Write(setting::WeekStarts, u"9");     // the Summary Screen page would write "/"
    auto sheet = OpenSheet(PreferencesDialog::DataEntryPage);
    EXPECT_TRUE(sheet->WasShown(PreferencesDialog::DataEntryPage));
    EXPECT_FALSE(sheet->WasShown(PreferencesDialog::LogScreenPage));

    sheet->accept();

    EXPECT_EQ(Read(setting::ColumnSlot, 2), u"-1");
    EXPECT_FALSE(Read(setting::ColumnSlot, 15));
    EXPECT_EQ(Read(setting::WeekStarts), u"9");
    EXPECT_EQ(Read(setting::HeartRate), u"1"); // the first page is shown at open
}

TEST_F(PreferencesSheetTest, CancelStoresNothing) {
    auto sheet = OpenSheet(PreferencesDialog::SummaryScreenPage);
    // Edits on two pages, then Cancel. WeekStarts stays unwritten and the first calorie rule keeps
    // MakeDefaultAppInfo's value.
    FindControl<QComboBox>(sheet.get(), res::kSummaryWeekStartId)->setCurrentIndex(1);
    sheet->Tabs()->setCurrentIndex(PreferencesDialog::ActivitySetupPage);
    FindControl<QLineEdit>(sheet.get(), res::kActivityRateId)->setText(QStringLiteral("2"));
    sheet->reject();

    EXPECT_FALSE(Read(setting::WeekStarts));
    EXPECT_EQ(m_appInfo.activityCalorieRules[0], 1036);
}

TEST_F(PreferencesSheetTest, RunPreferencesTellsOkFromCancel) {
    for (bool ok : {true, false}) {
        // RunPreferences blocks in a modal loop, so the answer is queued on a zero-delay timer.
        // The timer fires inside that loop and finds the sheet as the active modal widget.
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
