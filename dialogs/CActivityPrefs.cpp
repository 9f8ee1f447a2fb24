#include "dialogs/CActivityPrefs.h"

#include "model/NumberText.h"
#include "platform/core/AnsiText.h"
#include "platform/qt/DialogBuilder.h"
#include "res/ActivityPrefsTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

namespace fellstride {

namespace {

constexpr int kRateChars = 9;
constexpr int kMaxRate = 4095;
constexpr int kSpeedPosition = 1;
constexpr int kPerMinutePosition = 1;
// Far beyond any rate yet small enough to convert to float without overflow.
constexpr double kRateTextLimit = 1e9;

bool SpeedFlagOf(const AppInfoBlock& block, int activity) {
    return activity < kActivityCount && (block.activitySpeedFlags & (1u << activity)) != 0;
}

} // namespace

int ReadRateThousandths(const QString& text) {
    const std::string ansi = WideToAnsi(text.left(kRateChars).toStdU16String());
    double value = ReadDecimalNumber(ansi);
    value = std::fmax(-kRateTextLimit, std::fmin(kRateTextLimit, value));
    // The rate as the old program read it: single precision first, then
    // thousandths in double precision, cut rather than rounded (0.7 gives 699).
    double thousandths = static_cast<double>(static_cast<float>(value)) * 1000.0;
    if (thousandths > kMaxRate) {
        thousandths = kMaxRate;
    } else if (thousandths < 0.0) {
        thousandths = 0.0;
    }
    return static_cast<int>(thousandths);
}

CActivityPrefs::CActivityPrefs(AppInfoBlock& appInfo, QWidget* parent)
    : CPreferencePage(parent), m_rLiveAppInfo(appInfo) {
    BuildControls(res::ActivityPrefsTemplate(), this);
    m_pActivities = FindControl<QComboBox>(this, res::kActivityListId);
    m_pDisplay = FindControl<QComboBox>(this, res::kActivityDisplayId);
    m_pRate = FindControl<QLineEdit>(this, res::kActivityRateId);
    m_pBasis = FindControl<QComboBox>(this, res::kActivityBasisId);
    m_pRate->setMaxLength(kRateChars);

    connect(m_pActivities, &QComboBox::currentIndexChanged, this,
            &CActivityPrefs::OnActivitySelected);
    connect(m_pDisplay, &QComboBox::currentIndexChanged, this, &CActivityPrefs::OnControlChanged);
    connect(m_pBasis, &QComboBox::currentIndexChanged, this, &CActivityPrefs::OnControlChanged);
    connect(m_pRate, &QLineEdit::textChanged, this, &CActivityPrefs::OnControlChanged);
}

void CActivityPrefs::OnPageStart() {
    m_nPending = -1;
    m_appInfo = m_rLiveAppInfo;
    {
        const QSignalBlocker blocker(m_pActivities);
        m_pActivities->clear();
        m_activities.clear();
        // Every named activity, also those behind an emptied slot.
        for (int activity = 0; activity <= kActivityNameSlots; ++activity) {
            const std::u16string name = m_appInfo.ActivityName(activity);
            if (activity == 0 || !name.empty()) {
                m_pActivities->addItem(QString::fromStdU16String(name));
                m_activities.push_back(activity);
            }
        }
        m_pActivities->setCurrentIndex(0);
    }
    ShowActivity(0);
}

int CActivityPrefs::SelectedActivity() const {
    const int position = m_pActivities->currentIndex();
    return position >= 0 && position < static_cast<int>(m_activities.size())
               ? m_activities[static_cast<std::size_t>(position)]
               : -1;
}

void CActivityPrefs::OnActivitySelected() {
    if (m_nPending != -1) {
        StorePending();
    }
    ShowActivity(SelectedActivity());
}

void CActivityPrefs::ShowActivity(int activity) {
    if (activity >= 0) {
        const CalorieRule rule{m_appInfo.activityCalorieRules[activity]};
        m_pBasis->setCurrentIndex(rule.PerMinute() ? kPerMinutePosition : 0);
        m_shownRate =
            QString::fromStdU16String(GeneralText(static_cast<float>(rule.Rate()) * 0.001f));
        m_pRate->setText(m_shownRate);
        m_pDisplay->setCurrentIndex(SpeedFlagOf(m_appInfo, activity) ? kSpeedPosition : 0);
    }
    // Filling the controls raised their change signals; none of it is the user's.
    m_nPending = -1;
}

void CActivityPrefs::OnControlChanged() {
    m_nPending = SelectedActivity();
}

void CActivityPrefs::StorePending() {
    const int activity = m_nPending;
    if (activity < kActivityCount) {
        const auto bit = static_cast<std::uint16_t>(1u << activity);
        if (m_pDisplay->currentIndex() == kSpeedPosition) {
            m_appInfo.activitySpeedFlags |= bit;
        } else {
            m_appInfo.activitySpeedFlags &= static_cast<std::uint16_t>(~bit);
        }
    }
    // A rule set here is always a fixed rate; a speed-based kind is dropped. A
    // rate left as shown keeps its thousandths: read back through single
    // precision and cut, some (0.073) would lose one each time the activity's
    // other choices change.
    const CalorieRule old{m_appInfo.activityCalorieRules[activity]};
    const QString typed = m_pRate->text();
    const int rate = typed == m_shownRate ? old.Rate() : ReadRateThousandths(typed);
    const bool perMinute = m_pBasis->currentIndex() == kPerMinutePosition;
    m_appInfo.activityCalorieRules[activity] = CalorieRule::Fixed(rate, perMinute).bits;
    m_nPending = -1;
}

void CActivityPrefs::OnOk() {
    if (m_nPending != -1) {
        StorePending();
    }
    std::copy(std::begin(m_appInfo.activityCalorieRules), std::end(m_appInfo.activityCalorieRules),
              std::begin(m_rLiveAppInfo.activityCalorieRules));
    m_rLiveAppInfo.activitySpeedFlags = m_appInfo.activitySpeedFlags;
}

} // namespace fellstride
