/*
 * Drives the activity page of the preferences sheet. Its combo box lists Run and then each named
 * activity, and its display, rate and basis controls belong to the selected activity. Choices are
 * kept while switching activities and are written to the block's calorie rules and speed flags
 * only on OK. A rule holds the rate in thousandths beside a basis bit (0x8000). The tests check
 * the stored value, how it reads back, and the prompts that refuse or round a typed rate.
 */
#include "PrefsTestSupport.h"

#include "dialogs/ActivityPrefsPage.h"
#include "res/ActivityPrefsTemplate.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace fellstride {
namespace {

// These serve both as combo rows and as indexes into the rules and speed flags. The two agree only
// while every slot before them holds a name, as the first test's last case shows.
constexpr int kRun = 0;
constexpr int kBike = 2;
constexpr int kOther = 3;

class ActivityPrefsTest : public PrefsTest {
protected:
    // Each call makes a new sheet, which destroys the previous one, and fetches its controls again
    // so that no pointer into the old sheet stays in use.
    void Open() {
        m_sheet = OpenSheet(PreferencesDialog::ActivitySetupPage);
        m_activities = FindControl<QComboBox>(m_sheet.get(), res::kActivityListId);
        m_display = FindControl<QComboBox>(m_sheet.get(), res::kActivityDisplayId);
        m_rate = FindControl<QLineEdit>(m_sheet.get(), res::kActivityRateId);
        m_basis = FindControl<QComboBox>(m_sheet.get(), res::kActivityBasisId);
    }

    QStringList ActivityTexts() const {
        QStringList texts;
        for (int row = 0; row < m_activities->count(); ++row) {
            texts.append(m_activities->itemText(row));
        }
        return texts;
    }

    std::unique_ptr<PreferencesDialog> m_sheet;
    QComboBox* m_activities = nullptr;
    QComboBox* m_display = nullptr;
    QLineEdit* m_rate = nullptr;
    QComboBox* m_basis = nullptr;
};

// Every named activity is listed, also behind an emptied slot (as the normal
// Delete in the Activity List leaves one), and the choices reach that activity.
TEST_F(ActivityPrefsTest, ListsRunThenEveryNamedActivity) {
    struct Case {
        std::vector<const char16_t*> names; // slots 0, 1, 2 ...
        QStringList expected;
    };
    const Case cases[] = {
        {{u"Hike/Walk", u"Bike", u"Other"}, {"Run", "Hike/Walk", "Bike", "Other"}},
        {{u"", u"", u""}, {"Run"}},
        {{u"", u"Swim", u""}, {"Run", "Swim"}},
        {{u"Row", u"", u"Ski", u"", u"", u"", u"", u"", u"Yoga"}, {"Run", "Row", "Ski", "Yoga"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join(QLatin1Char(',')).toStdString());
        // Each case starts from a value-initialized block. Names go into slots counted from 1, and
        // Run is listed whatever the block holds.
        m_appInfo = AppInfoBlock{};
        for (std::size_t slot = 0; slot < c.names.size(); ++slot) {
            m_appInfo.SetActivityName(static_cast<int>(slot) + 1, c.names[slot]);
        }
        Open();
        EXPECT_EQ(ActivityTexts(), c.expected);
    }
    // "Yoga" is activity 9, "Ski" activity 3.
    m_activities->setCurrentIndex(2);
    m_display->setCurrentIndex(1);
    m_activities->setCurrentIndex(3);
    m_rate->setText(QStringLiteral("2"));
    m_sheet->accept();
    // The flag and the rule go to activity numbers 3 and 9, not to rows 2 and 3. A rate of 2
    // becomes 2000 thousandths with no basis bit set.
    EXPECT_EQ(m_appInfo.activitySpeedFlags, 1u << 3);
    EXPECT_EQ(m_appInfo.activityCalorieRules[9], 2000);
}

TEST_F(ActivityPrefsTest, ShowsTheRuleOfTheSelectedActivity) {
    Open();
    EXPECT_EQ(m_activities->currentIndex(), kRun);
    EXPECT_EQ(m_rate->text(), "1.036");
    EXPECT_EQ(m_basis->currentIndex(), 0);
    m_activities->setCurrentIndex(1);
    EXPECT_EQ(m_rate->text(), "0.088");
    EXPECT_EQ(m_basis->currentIndex(), 1);
}

TEST_F(ActivityPrefsTest, RateIsStoredInThousandths) {
    struct Case {
        const char* typed;
        int stored;
        const char* shownNextTime;
    };
    // 0.7 was cut to 699 through single precision and came back as 0.699.
    const Case cases[] = {
        {"1.036", 1036, "1.036"},
        {"0.7", 700, "0.7"},
        {"4.095", 4095, "4.095"},
        {"0", 0, "0"},
        {"", 0, "0"},
        {" 2.5e-1 ", 250, "0.25"},
        {"0.073", 73, "0.073"},
        {"1.2000", 1200, "1.2"},
    };
    // Each case opens the sheet twice: once to type and accept, then again to see how the stored
    // rule reads back. For example, " 2.5e-1 " is parsed despite its spaces, kept as 250 and shown
    // as "0.25".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_appInfo = MakeDefaultAppInfo();
        Open();
        m_activities->setCurrentIndex(kBike);
        m_rate->setText(QString::fromLatin1(c.typed));
        m_sheet->accept();
        // Bike counts per minute; the basis is kept.
        EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], 0x8000 | c.stored);

        Open();
        m_activities->setCurrentIndex(kBike);
        EXPECT_EQ(m_rate->text(), QString::fromLatin1(c.shownNextTime));
    }
}

// A rate the rule cannot hold was cut or clamped without a word (5 became
// 4.095, -1 and "abc" 0); now it is refused on OK and on switching activity,
// and the sheet stays on the activity with nothing stored.
TEST_F(ActivityPrefsTest, RateTheRuleCannotHoldIsRefused) {
    // Each value is above 4.095, negative, not a complete number or not finite. "4.0956" is
    // refused rather than rounded because it lies above 4.095.
    for (const char* typed : {"5", "4.0956", "-1", "abc", " 1,5", "2.5e-1x", "1e999", "nan"}) {
        // Switching activity must snap the combo back to Bike with the typed text intact, and OK
        // must leave the sheet unaccepted. Either way exactly one message shows and the rule keeps
        // its old value.
        for (bool switching : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (switching ? " switching" : " OK"));
            m_appInfo = MakeDefaultAppInfo();
            const std::uint16_t before = m_appInfo.activityCalorieRules[kBike];
            // Clearing before each round makes MessageTexts hold only this round's message.
            m_prompts.ClearShown();
            Open();
            m_activities->setCurrentIndex(kBike);
            m_rate->setText(QString::fromLatin1(typed));
            m_prompts.QueueAnswer(Prompts::Answer::Ok);
            if (switching) {
                m_activities->setCurrentIndex(kRun);
                EXPECT_EQ(m_activities->currentIndex(), kBike);
                EXPECT_EQ(m_rate->text(), QString::fromLatin1(typed));
            } else {
                m_sheet->accept();
                EXPECT_NE(m_sheet->result(), QDialog::Accepted);
            }
            EXPECT_EQ(m_prompts.MessageTexts(),
                      QStringList("The calorie rate must be a number from 0 to 4.095."));
            EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], before);
        }
    }
}

// A rate finer than thousandths says it is rounded; Cancel goes back.
TEST_F(ActivityPrefsTest, RateFinerThanThousandthsSaysItIsRounded) {
    for (const Prompts::Answer answer : {Prompts::Answer::Cancel, Prompts::Answer::Ok}) {
        m_appInfo = MakeDefaultAppInfo();
        const std::uint16_t before = m_appInfo.activityCalorieRules[kBike];
        m_prompts.ClearShown();
        Open();
        m_activities->setCurrentIndex(kBike);
        // 1.2346 rounds up to 1235 instead of being cut to 1234. Cancel leaves the sheet open and
        // the rule as before, while Ok stores the value with Bike's basis bit kept.
        m_rate->setText("1.2346");
        m_prompts.QueueAnswer(answer);
        m_sheet->accept();
        EXPECT_EQ(m_prompts.MessageTexts(),
                  QStringList("The calorie rate is kept in thousandths: 1.2346 will be stored as "
                              "1.235."));
        const bool stored = answer == Prompts::Answer::Ok;
        EXPECT_EQ(m_sheet->result() == QDialog::Accepted, stored);
        EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], stored ? 0x8000 | 1235 : before);
    }
}

TEST_F(ActivityPrefsTest, SpeedChoiceSurvivesSwitchingAndIsLostOnCancel) {
    // m_appInfo is not reset between rounds. Cancel runs first, so the OK round starts from the
    // flags the Cancel round left.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Open();
        m_activities->setCurrentIndex(kBike);
        m_display->setCurrentIndex(1);
        m_activities->setCurrentIndex(kRun);
        EXPECT_EQ(m_display->currentIndex(), 0);
        m_activities->setCurrentIndex(kBike);
        EXPECT_EQ(m_display->currentIndex(), 1);
        m_activities->setCurrentIndex(kRun);

        // The Bike rate was never edited, so in both rounds its rule stays 32841, which is 0x8000
        // with 73 thousandths.
        ok ? m_sheet->accept() : m_sheet->reject();
        EXPECT_EQ(m_appInfo.activitySpeedFlags, ok ? 1u << kBike : 0u);
        // 0.073 read back from its text would be cut to 72 thousandths.
        EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], 32841);
    }
}

TEST_F(ActivityPrefsTest, OnlyTouchedActivitiesAreRewritten) {
    // The low bits 0x0123 are 291 thousandths, shown as "0.291" whatever the other bits hold.
    const std::uint16_t speedBased = 0x1000 | 0x0123;
    m_appInfo.activityCalorieRules[kRun] = speedBased;
    m_appInfo.activityCalorieRules[kOther] = speedBased;
    Open();
    EXPECT_EQ(m_rate->text(), "0.291"); // the rate bits, whatever the kind
    m_activities->setCurrentIndex(kOther);
    m_basis->setCurrentIndex(1); // "minutes exercised"
    m_activities->setCurrentIndex(kRun);
    // Run is shown but never edited, so its rule keeps the 0x1000 bit. Other's basis change
    // rewrites its rule as 0x8000 with the same 291, and 0x1000 is dropped.
    m_sheet->accept();

    EXPECT_EQ(m_appInfo.activityCalorieRules[kRun], speedBased);
    EXPECT_EQ(m_appInfo.activityCalorieRules[kOther], 0x8000 | 0x0123);
}

TEST_F(ActivityPrefsTest, OkCopiesOnlyRulesAndSpeedFlags) {
    Open();
    // The name changes after the sheet opened, so finding it kept shows that OK does not write the
    // sheet's copy of the names back.
    m_appInfo.SetActivityName(1, u"Renamed"); // changed meanwhile, e.g. elsewhere
    m_rate->setText(QStringLiteral("1.5"));
    m_sheet->accept();

    EXPECT_EQ(m_appInfo.ActivityName(1), u"Renamed");
    // 1.5 becomes 1500 thousandths. Run keeps basis 0, so 0x8000 is not set.
    EXPECT_EQ(m_appInfo.activityCalorieRules[kRun], 1500);
}

} // namespace
} // namespace fellstride
