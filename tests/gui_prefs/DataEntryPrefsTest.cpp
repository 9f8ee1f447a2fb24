/*
 * Checks the data entry page of the preferences sheet: how it shows the stored settings and the
 * custom field label at start, and what OK writes back. Check boxes and radio groups are written
 * as "0" or "1". The label is trimmed and must fit the data file. The default weight must be a
 * whole number in the chosen unit's range, or 0. A refused value shows a message and keeps the
 * sheet open with nothing written.
 */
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
    // Each call replaces the sheet, so a test can reopen it to see what the last OK stored.
    void Open() { m_sheet = OpenSheet(PreferencesDialog::DataEntryPage); }
    template <typename T> T* Control(const ControlId& id) const {
        return FindControl<T>(m_sheet.get(), id);
    }

    std::unique_ptr<PreferencesDialog> m_sheet;
};

TEST_F(DataEntryPrefsTest, PageStartShowsTheSettings) {
    Write(setting::Equipment, u"0");
    Write(setting::DatePresetMode, u"1");
    Write(setting::DefaultWeight, u"165.5 pounds");
    Write(setting::DefaultWeightInKg, u"1");
    m_appInfo.SetUserFieldLabel(u"Cadence");
    Open();

    // Heart rate was never written yet shows checked, and setting a label alone does not check the
    // custom field.
    EXPECT_TRUE(Control<QCheckBox>(res::kPrefHeartRateId)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(res::kPrefEquipmentId)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(res::kPrefUserFieldId)->isChecked());
    // A stored "1" selects the next-day date choice, and the unwritten temperature setting shows
    // Fahrenheit.
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefDateNextDayId)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefExactTempFId)->isChecked());
    // The weight new entries get.
    EXPECT_EQ(Control<QLineEdit>(res::kPrefDefaultWeightId)->text(), "165");
    // The stored "165.5 pounds" is shown above as its leading whole number, and the stored "1" for
    // kilograms selects kg.
    EXPECT_EQ(Control<QComboBox>(res::kPrefWeightUnitId)->currentText(), "kg");
    EXPECT_EQ(Control<QLineEdit>(res::kPrefUserFieldLabelId)->text(), "Cadence");
}

TEST_F(DataEntryPrefsTest, UncheckingHeartrateWritesZero) {
    Open();
    Control<QCheckBox>(res::kPrefHeartRateId)->setChecked(false);
    Control<QCheckBox>(res::kPrefUserFieldId)->setChecked(true);
    m_sheet->accept();

    EXPECT_EQ(Read(setting::HeartRate), u"0");
    EXPECT_EQ(Read(setting::UserField), u"1");
    // OK writes every check box, including the Weight box this test did not touch.
    EXPECT_EQ(Read(setting::Weight), u"1");
}

TEST_F(DataEntryPrefsTest, LabelIsTrimmed) {
    const struct {
        const char* typed;
        const char16_t* stored;
    } cases[] = {
        {"  Cadence p  ", u"Cadence p"},
        {"\tSpO2 ", u"SpO2"},
        {"   ", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Control<QLineEdit>(res::kPrefUserFieldLabelId)->setText(QString::fromLatin1(c.typed));
        m_sheet->accept();
        // Even an all-blank label is accepted and stored as empty.
        EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
        EXPECT_EQ(m_appInfo.UserFieldLabel(), c.stored);
    }
}

// A label the file cannot hold as typed keeps the sheet open with nothing
// stored: it was cut to nine characters and its "?"s made without a word.
TEST_F(DataEntryPrefsTest, LabelTheFileCannotHoldIsRefusedOrConfirmed) {
    const struct {
        const char16_t* typed;
        Prompts::Answer answer;
        const char* message;
        const char16_t* stored;
    } cases[] = {
        {u"Cadence per minute", Prompts::Answer::Ok,
         "The custom field's label holds at most 9 characters.", u"Old"},
        {u"Łódź", Prompts::Answer::No, "The data file cannot hold these characters", u"Old"},
        {u"Łódź", Prompts::Answer::Yes, "The data file cannot hold these characters", u"?\u00f3d?"},
    };
    // "Cadence per minute" has 18 characters, more than the 9 the label holds. For Łódź, Yes
    // stores the label with "?" for the two letters the file cannot hold and keeps "ó".
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.typed).toStdString());
        m_appInfo.SetUserFieldLabel(u"Old");
        m_prompts.ClearShown();
        Open();
        Control<QLineEdit>(res::kPrefUserFieldLabelId)->setText(QString::fromStdU16String(c.typed));
        // Unchecking heart rate shows whether OK wrote the other settings. The setting reads
        // unchanged when the label is refused, and false once Yes accepts it.
        Control<QCheckBox>(res::kPrefHeartRateId)->setChecked(false);
        m_prompts.QueueAnswer(c.answer);
        m_sheet->accept();
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        EXPECT_TRUE(m_prompts.MessageTexts()[0].startsWith(QString::fromUtf8(c.message)))
            << m_prompts.MessageTexts()[0].toStdString();
        EXPECT_EQ(m_appInfo.UserFieldLabel(), c.stored);
        const bool stored = c.answer == Prompts::Answer::Yes;
        EXPECT_EQ(m_sheet->result() == QDialog::Accepted, stored);
        EXPECT_EQ(m_settings.Read(setting::HeartRate), !stored);
    }
}

TEST_F(DataEntryPrefsTest, DefaultWeightInRangeIsStoredAsANumber) {
    const struct {
        const char* typed;
        int unit;
        const char16_t* weight;
        const char16_t* inKg;
    } cases[] = {
        {"150", 1, u"150", u"1"}, {"274", 0, u"274", u"0"}, {" 072 ", 0, u"72", u"0"},
        {"21", 1, u"21", u"1"},   {"0", 0, u"0", u"0"},     {"", 1, u"0", u"1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Unit index 0 is pounds and 1 is kilograms. Spaces and leading zeros are dropped (" 072 "
        // is stored as "72"), an empty field is stored as "0", and 21 and 274 are edges that are
        // still accepted.
        Open();
        Control<QLineEdit>(res::kPrefDefaultWeightId)->setText(QString::fromLatin1(c.typed));
        Control<QComboBox>(res::kPrefWeightUnitId)->setCurrentIndex(c.unit);
        m_sheet->accept();
        EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
        EXPECT_EQ(Read(setting::DefaultWeight), c.weight);
        EXPECT_EQ(Read(setting::DefaultWeightInKg), c.inKg);
    }
}

// A weight no entry could hold was stored as typed ("abcdef" as "abcd", -5
// read back as 32,763 kg); now the sheet says the range and stays open.
TEST_F(DataEntryPrefsTest, DefaultWeightOutsideTheRangeIsRefused) {
    const struct {
        const char* typed;
        int unit;
        const char* range;
    } cases[] = {
        {"abcdef", 0, "21 to 274 lbs"}, {"-5", 1, "21 to 275 kg"},   {"72.5", 0, "21 to 274 lbs"},
        {"12345", 0, "21 to 274 lbs"},  {"500", 0, "21 to 274 lbs"}, {"276", 1, "21 to 275 kg"},
        {"20", 0, "21 to 274 lbs"},     {"+72", 0, "21 to 274 lbs"},
    };
    // 20 and a 276 kg value lie just outside the range, and "+72" and "72.5" are refused as whole
    // numbers. The message names the range of the chosen unit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Setting known values before each round lets the last checks prove that nothing was
        // written.
        Write(setting::DefaultWeight, u"150");
        Write(setting::DefaultWeightInKg, u"0");
        m_prompts.ClearShown();
        Open();
        Control<QLineEdit>(res::kPrefDefaultWeightId)->setText(QString::fromLatin1(c.typed));
        Control<QComboBox>(res::kPrefWeightUnitId)->setCurrentIndex(c.unit);
        m_prompts.QueueAnswer(Prompts::Answer::Ok);
        m_sheet->accept();
        EXPECT_NE(m_sheet->result(), QDialog::Accepted);
        EXPECT_EQ(m_prompts.MessageTexts(),
                  QStringList(QStringLiteral("The default weight must be a whole number from "
                                             "%1, or 0 for none.")
                                  .arg(QString::fromLatin1(c.range))));
        EXPECT_EQ(Read(setting::DefaultWeight), u"150");
        EXPECT_EQ(Read(setting::DefaultWeightInKg), u"0");
    }
}

TEST_F(DataEntryPrefsTest, StoredWeightOutsideTheRangeShowsAsNone) {
    // Values that are below 21, negative, too large or not numbers show as 0, and OK then writes
    // "0".
    for (const char16_t* stored : {u"-5", u"65531", u"abcd", u"19"}) {
        Write(setting::DefaultWeight, stored);
        Open();
        EXPECT_EQ(Control<QLineEdit>(res::kPrefDefaultWeightId)->text(), "0");
        m_sheet->accept();
        EXPECT_EQ(Read(setting::DefaultWeight), u"0");
    }
}

// A stored choice outside its group is shown as the one in effect, and OK
// writes that one back instead of "/".
TEST_F(DataEntryPrefsTest, RadioGroupsShowTheChoiceInEffect) {
    Write(setting::DatePresetMode, u"7");
    Write(setting::ExactTempUnits, u"5"); // anything but 0 is Celsius
    Open();
    // The out-of-group 7 falls back to Today, and both groups then write back the choice they
    // show.
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefDateTodayId)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(res::kPrefExactTempCId)->isChecked());
    m_sheet->accept();

    EXPECT_EQ(Read(setting::DatePresetMode), u"0");
    EXPECT_EQ(Read(setting::ExactTempUnits), u"1");
}

} // namespace
} // namespace fellstride
