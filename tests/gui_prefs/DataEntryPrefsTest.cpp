#include "PrefsTestSupport.h"

#include "res/DataEntryPrefsTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace fellstride {
namespace {

class DataEntryPrefsTest : public PrefsTest {
protected:
    void Open() { m_sheet = OpenSheet(CPreferencesSheet::DataEntryPage); }
    template <typename T> T* Control(int id) const { return FindControl<T>(m_sheet.get(), id); }

    std::unique_ptr<CPreferencesSheet> m_sheet;
};

TEST_F(DataEntryPrefsTest, PageStartShowsTheSettings) {
    Write(SettingId::Equipment, u"0");
    Write(SettingId::DatePresetMode, u"1");
    Write(SettingId::DefaultWeight, u"165.5 pounds");
    Write(SettingId::DefaultWeightInKg, u"1");
    m_appInfo.SetUserFieldLabel(u"Cadence");
    Open();

    EXPECT_TRUE(Control<QCheckBox>(res::kPrefHeartRateId)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(res::kPrefEquipmentId)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(res::kPrefUserFieldId)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefDateNextDayId)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefExactTempFId)->isChecked());
    EXPECT_EQ(Control<QLineEdit>(res::kPrefDefaultWeightId)->text(),
              "165.5 pou"); // nine characters
    EXPECT_EQ(Control<QComboBox>(res::kPrefWeightUnitId)->currentText(), "kg");
    EXPECT_EQ(Control<QLineEdit>(res::kPrefUserFieldLabelId)->text(), "Cadence");
}

TEST_F(DataEntryPrefsTest, UncheckingHeartrateWritesZero) {
    Open();
    Control<QCheckBox>(res::kPrefHeartRateId)->setChecked(false);
    Control<QCheckBox>(res::kPrefUserFieldId)->setChecked(true);
    m_sheet->accept();

    EXPECT_EQ(Read(SettingId::HeartRate), u"0");
    EXPECT_EQ(Read(SettingId::UserField), u"1");
    EXPECT_EQ(Read(SettingId::Weight), u"1");
}

TEST_F(DataEntryPrefsTest, LabelIsTrimmedAndCutToNineCharacters) {
    const struct {
        const char* typed;
        const char16_t* stored;
    } cases[] = {
        {"  Cadence per minute  ", u"Cadence p"},
        {"\tSpO2 ", u"SpO2"},
        {"   ", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Control<QLineEdit>(res::kPrefUserFieldLabelId)->setText(QString::fromLatin1(c.typed));
        m_sheet->accept();
        EXPECT_EQ(m_appInfo.UserFieldLabel(), c.stored);
    }
}

TEST_F(DataEntryPrefsTest, DefaultWeightIsStoredAsTyped) {
    const struct {
        const char* typed;
        int unit;
        const char16_t* weight;
        const char16_t* inKg;
    } cases[] = {
        {"150", 1, u"150", u"1"},
        {"72.5", 0, u"72.5", u"0"},
        {"12345", 0, u"1234", u"0"}, // only the first four characters are read
        {"abc", 1, u"abc", u"1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Control<QLineEdit>(res::kPrefDefaultWeightId)->setText(QString::fromLatin1(c.typed));
        Control<QComboBox>(res::kPrefWeightUnitId)->setCurrentIndex(c.unit);
        m_sheet->accept();
        EXPECT_EQ(Read(SettingId::DefaultWeight), c.weight);
        EXPECT_EQ(Read(SettingId::DefaultWeightInKg), c.inKg);
    }
}

TEST_F(DataEntryPrefsTest, RadioGroupWithNothingCheckedWritesTheCharacterBeforeZero) {
    Write(SettingId::DatePresetMode, u"7");
    Open();
    EXPECT_FALSE(Control<QRadioButton>(res::kPrefDateTodayId)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(res::kPrefDateNextDayId)->isChecked());
    Control<QRadioButton>(res::kPrefExactTempCId)->setChecked(true);
    m_sheet->accept();

    EXPECT_EQ(Read(SettingId::DatePresetMode), u"/");
    EXPECT_EQ(m_settings.ReadSettingNumber(SettingId::DatePresetMode), 0);
    EXPECT_EQ(Read(SettingId::ExactTempUnits), u"1");
}

} // namespace
} // namespace fellstride
