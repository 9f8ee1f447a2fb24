#include "PrefsTestSupport.h"

#include "dialogs/CActivityPrefs.h"
#include "res/ActivityPrefsTemplate.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace fellstride {
namespace {

constexpr int kRun = 0;
constexpr int kBike = 2;
constexpr int kOther = 3;

class ActivityPrefsTest : public PrefsTest {
protected:
    void Open() {
        m_sheet = OpenSheet(CPreferencesSheet::ActivitySetupPage);
        m_pActivities = FindControl<QComboBox>(m_sheet.get(), res::kActivityListId);
        m_pDisplay = FindControl<QComboBox>(m_sheet.get(), res::kActivityDisplayId);
        m_pRate = FindControl<QLineEdit>(m_sheet.get(), res::kActivityRateId);
        m_pBasis = FindControl<QComboBox>(m_sheet.get(), res::kActivityBasisId);
    }

    QStringList ActivityTexts() const {
        QStringList texts;
        for (int row = 0; row < m_pActivities->count(); ++row) {
            texts.append(m_pActivities->itemText(row));
        }
        return texts;
    }

    std::unique_ptr<CPreferencesSheet> m_sheet;
    QComboBox* m_pActivities = nullptr;
    QComboBox* m_pDisplay = nullptr;
    QLineEdit* m_pRate = nullptr;
    QComboBox* m_pBasis = nullptr;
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
        m_appInfo = AppInfoBlock{};
        for (std::size_t slot = 0; slot < c.names.size(); ++slot) {
            m_appInfo.SetActivityName(static_cast<int>(slot) + 1, c.names[slot]);
        }
        Open();
        EXPECT_EQ(ActivityTexts(), c.expected);
    }
    // "Yoga" is activity 9, "Ski" activity 3.
    m_pActivities->setCurrentIndex(2);
    m_pDisplay->setCurrentIndex(1);
    m_pActivities->setCurrentIndex(3);
    m_pRate->setText(QStringLiteral("2"));
    m_sheet->accept();
    EXPECT_EQ(m_appInfo.activitySpeedFlags, 1u << 3);
    EXPECT_EQ(m_appInfo.activityCalorieRules[9], 2000);
}

TEST_F(ActivityPrefsTest, ShowsTheRuleOfTheSelectedActivity) {
    Open();
    EXPECT_EQ(m_pActivities->currentIndex(), kRun);
    EXPECT_EQ(m_pRate->text(), "1.036");
    EXPECT_EQ(m_pBasis->currentIndex(), 0);
    m_pActivities->setCurrentIndex(1);
    EXPECT_EQ(m_pRate->text(), "0.088");
    EXPECT_EQ(m_pBasis->currentIndex(), 1);
}

TEST_F(ActivityPrefsTest, RateIsStoredInThousandthsCutAndClamped) {
    struct Case {
        const char* typed;
        int stored;
        const char* shownNextTime;
    };
    const Case cases[] = {
        {"1.036", 1036, "1.036"}, {"0.7", 699, "0.699"},    {"5", 4095, "4.095"},
        {"-1", 0, "0"},           {"abc", 0, "0"},          {" 1,5", 1000, "1"},
        {"2.5e-1x", 250, "0.25"}, {"1e999", 4095, "4.095"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_appInfo = MakeDefaultAppInfo();
        Open();
        m_pActivities->setCurrentIndex(kBike);
        m_pRate->setText(QString::fromLatin1(c.typed));
        m_sheet->accept();
        // Bike counts per minute; the basis is kept.
        EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], 0x8000 | c.stored);

        Open();
        m_pActivities->setCurrentIndex(kBike);
        EXPECT_EQ(m_pRate->text(), QString::fromLatin1(c.shownNextTime));
    }
}

TEST_F(ActivityPrefsTest, SpeedChoiceSurvivesSwitchingAndIsLostOnCancel) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Open();
        m_pActivities->setCurrentIndex(kBike);
        m_pDisplay->setCurrentIndex(1);
        m_pActivities->setCurrentIndex(kRun);
        EXPECT_EQ(m_pDisplay->currentIndex(), 0);
        m_pActivities->setCurrentIndex(kBike);
        EXPECT_EQ(m_pDisplay->currentIndex(), 1);
        m_pActivities->setCurrentIndex(kRun);

        ok ? m_sheet->accept() : m_sheet->reject();
        EXPECT_EQ(m_appInfo.activitySpeedFlags, ok ? 1u << kBike : 0u);
        // 0.073 read back from its text would be cut to 72 thousandths.
        EXPECT_EQ(m_appInfo.activityCalorieRules[kBike], 32841);
    }
}

TEST_F(ActivityPrefsTest, OnlyTouchedActivitiesAreRewritten) {
    const std::uint16_t speedBased = 0x1000 | 0x0123;
    m_appInfo.activityCalorieRules[kRun] = speedBased;
    m_appInfo.activityCalorieRules[kOther] = speedBased;
    Open();
    EXPECT_EQ(m_pRate->text(), "0.291"); // the rate bits, whatever the kind
    m_pActivities->setCurrentIndex(kOther);
    m_pBasis->setCurrentIndex(1); // "minutes exercised"
    m_pActivities->setCurrentIndex(kRun);
    m_sheet->accept();

    EXPECT_EQ(m_appInfo.activityCalorieRules[kRun], speedBased);
    EXPECT_EQ(m_appInfo.activityCalorieRules[kOther], 0x8000 | 0x0123);
}

TEST_F(ActivityPrefsTest, OkCopiesOnlyRulesAndSpeedFlags) {
    Open();
    m_appInfo.SetActivityName(1, u"Renamed"); // changed meanwhile, e.g. elsewhere
    m_pRate->setText(QStringLiteral("1.5"));
    m_sheet->accept();

    EXPECT_EQ(m_appInfo.ActivityName(1), u"Renamed");
    EXPECT_EQ(m_appInfo.activityCalorieRules[kRun], 1500);
}

} // namespace
} // namespace fellstride
