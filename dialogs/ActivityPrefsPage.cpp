/*
 * Edits each activity's display choice (pace or speed) and its calorie rule on a copy of the app
 * info block, one activity at a time. Loading copies the live block and fills the activity list.
 * Choosing an activity fills the controls from the copy. Any later user edit marks that activity
 * pending, so the next switch, the sheet's check or apply first validates the typed rate and then
 * writes the controls into the copy. Applying copies only the calorie rules and speed flags back
 * to the live block.
 */
#include "dialogs/ActivityPrefsPage.h"

#include "model/NumberText.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "res/ActivityPrefsTemplate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace fellstride {

namespace {

constexpr int kRateChars = 9;
// The largest rate in thousandths, typed as 4.095.
constexpr int kMaxRate = 4095;
// Position 1 of the display list means speed and position 1 of the basis list means per minute;
// position 0 means pace or the other basis.
constexpr int kSpeedPosition = 1;
constexpr int kPerMinutePosition = 1;
// A typed rate further than this from its thousandths is told it is rounded.
constexpr double kRateTolerance = 1e-6;

// Turns thousandths into a float rate (700 gives 0.7f) for GeneralText to format. The result is
// also kept as m_shownRate, so the same text typed back counts as untouched.
QString RateText(int thousandths) {
    return QString::fromStdU16String(GeneralText(static_cast<float>(thousandths) * 0.001f));
}

// An activity number at or past kActivityCount has no flag bit and is always shown at position 0.
bool SpeedFlagOf(const AppInfoBlock& block, int activity) {
    return activity < kActivityCount && (block.activitySpeedFlags & (1u << activity)) != 0;
}

} // namespace

std::optional<int> ReadRateThousandths(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return 0;
    }
    const std::optional<double> value = ReadWholeDecimalNumber(text.toStdU16String());
    // The half-unit margin lets a rate that rounds to 4095 through: 4.0954 gives 4095.4 and is
    // kept as 4095, while 4.0956 is refused.
    if (!value || *value < 0.0 || *value * 1000.0 > kMaxRate + 0.5) {
        return std::nullopt;
    }
    // Rounding to the nearest, rather than cutting, keeps a product that lands just below a whole
    // number from losing one thousandth.
    return static_cast<int>(std::lround(*value * 1000.0));
}

ActivityPrefsPage::ActivityPrefsPage(AppInfoBlock& appInfo, SettingsStore& settings,
                                     QWidget* parent)
    : PreferencePage(settings, parent), m_rLiveAppInfo(appInfo) {
    BuildControls(res::ActivityPrefsTemplate(), this);
    m_activityBox = FindControl<QComboBox>(this, res::kActivityListId);
    m_display = FindControl<QComboBox>(this, res::kActivityDisplayId);
    m_rate = FindControl<QLineEdit>(this, res::kActivityRateId);
    m_basis = FindControl<QComboBox>(this, res::kActivityBasisId);
    m_rate->setMaxLength(kRateChars);

    // Picking an activity stores and switches; an edit to any of the other three controls only
    // marks the shown activity as pending.
    connect(m_activityBox, &QComboBox::currentIndexChanged, this,
            &ActivityPrefsPage::OnActivitySelected);
    connect(m_display, &QComboBox::currentIndexChanged, this, &ActivityPrefsPage::OnControlChanged);
    connect(m_basis, &QComboBox::currentIndexChanged, this, &ActivityPrefsPage::OnControlChanged);
    connect(m_rate, &QLineEdit::textChanged, this, &ActivityPrefsPage::OnControlChanged);
}

void ActivityPrefsPage::LoadOtherValues() {
    // Cleared before the copy is taken, so a change left over from an earlier opening is never
    // stored into fresh data.
    m_pending = -1;
    m_appInfo = m_rLiveAppInfo;
    {
        // Clearing and refilling the list would otherwise raise currentIndexChanged and run
        // OnActivitySelected on a half-built list.
        const QSignalBlocker blocker(m_activityBox);
        m_activityBox->clear();
        m_activities.clear();
        // Every named activity, also those behind an emptied slot.
        for (int activity = 0; activity <= kActivityNameSlots; ++activity) {
            const std::u16string name = m_appInfo.ActivityName(activity);
            if (activity == 0 || !name.empty()) {
                m_activityBox->addItem(QString::fromStdU16String(name));
                // m_activities maps each list position to its activity number, so positions after
                // a skipped slot still reach the right rule.
                m_activities.push_back(activity);
            }
        }
        m_activityBox->setCurrentIndex(0);
    }
    // The blocked signal did not show anything, so activity 0 is shown here.
    ShowActivity(0);
}

int ActivityPrefsPage::SelectedActivity() const {
    const int position = m_activityBox->currentIndex();
    return position >= 0 && position < static_cast<int>(m_activities.size())
               ? m_activities[static_cast<std::size_t>(position)]
               : -1;
}

void ActivityPrefsPage::OnActivitySelected() {
    if (m_pending != -1) {
        if (!CheckRate()) {
            // Back to the activity whose rate the user has to change.
            const auto pending = std::find(m_activities.begin(), m_activities.end(), m_pending);
            const QSignalBlocker blocker(m_activityBox);
            // The list goes back without a signal, so the user's edits stay in the controls and
            // the activity stays pending.
            m_activityBox->setCurrentIndex(static_cast<int>(pending - m_activities.begin()));
            return;
        }
        StorePending();
    }
    ShowActivity(SelectedActivity());
}

bool ActivityPrefsPage::CheckRate() {
    const QString typed = m_rate->text();
    // A text equal to the one shown came from a stored value and needs no reading.
    if (typed == m_shownRate) {
        return true;
    }
    const std::optional<int> rate = ReadRateThousandths(typed);
    if (!rate) {
        return RefuseRate(
            QCoreApplication::translate("ActivityPrefsPage",
                                        "The calorie rate must be a number from 0 to 4.095."),
            Prompts::Buttons::Ok);
    }
    const std::optional<double> value = ReadWholeDecimalNumber(typed.toStdU16String());
    // A typed 0.0735 is off from its rounded thousandths by about 0.5, so the user is asked; 0.7
    // is within the tolerance and passes silently.
    if (value && std::fabs(*value * 1000.0 - *rate) > kRateTolerance) {
        return RefuseRate(QCoreApplication::translate("ActivityPrefsPage",
                                                      "The calorie rate is kept in thousandths: %1 "
                                                      "will be stored as %2.")
                              .arg(typed.trimmed(), RateText(*rate)),
                          Prompts::Buttons::OkCancel);
    }
    return true;
}

bool ActivityPrefsPage::RefuseRate(const QString& text, Prompts::Buttons buttons) {
    const Prompts::Answer answer = AppPrompts().Message(
        this, text, QCoreApplication::translate("ActivityPrefsPage", "Calorie Rate"),
        buttons == Prompts::Buttons::Ok ? Prompts::Icon::Warning : Prompts::Icon::Information,
        buttons);
    // A rate that is not a number only has Ok, which always refuses. A rate that needs rounding is
    // accepted on Ok and refused on Cancel.
    if (buttons == Prompts::Buttons::OkCancel && answer == Prompts::Answer::Ok) {
        return true;
    }
    m_rate->setFocus();
    m_rate->selectAll();
    return false;
}

bool ActivityPrefsPage::CheckValues() {
    // With nothing pending, the rate on screen is either untouched or already stored.
    return m_pending == -1 || CheckRate();
}

void ActivityPrefsPage::ShowActivity(int activity) {
    if (activity >= 0) {
        const CalorieRule rule{m_appInfo.activityCalorieRules[activity]};
        m_basis->setCurrentIndex(rule.PerMinute() ? kPerMinutePosition : 0);
        m_shownRate = RateText(rule.Rate());
        m_rate->setText(m_shownRate);
        m_display->setCurrentIndex(SpeedFlagOf(m_appInfo, activity) ? kSpeedPosition : 0);
    }
    // Filling the controls raised their change signals; none of it is the user's.
    m_pending = -1;
}

void ActivityPrefsPage::OnControlChanged() {
    // Each user edit marks the activity selected now; this gives -1 when the list has no
    // selection.
    m_pending = SelectedActivity();
}

void ActivityPrefsPage::StorePending() {
    const int activity = m_pending;
    // Activities without a flag bit get only their rule stored.
    if (activity < kActivityCount) {
        const auto bit = static_cast<std::uint16_t>(1u << activity);
        if (m_display->currentIndex() == kSpeedPosition) {
            m_appInfo.activitySpeedFlags |= bit;
        } else {
            m_appInfo.activitySpeedFlags &= static_cast<std::uint16_t>(~bit);
        }
    }
    // A rule set here is always a fixed rate; a speed-based kind is dropped. A
    // rate left as shown keeps its thousandths exactly. A typed one has been
    // checked.
    const CalorieRule old{m_appInfo.activityCalorieRules[activity]};
    const QString typed = m_rate->text();
    // The typed text is read again with the same rounding CheckRate accepted.
    const int rate = typed == m_shownRate ? old.Rate() : ReadRateThousandths(typed).value_or(0);
    const bool perMinute = m_basis->currentIndex() == kPerMinutePosition;
    m_appInfo.activityCalorieRules[activity] = CalorieRule::Fixed(rate, perMinute).bits;
    // Cleared so that a later switch or apply does not store the same controls twice.
    m_pending = -1;
}

void ActivityPrefsPage::ApplyOtherValues() {
    if (m_pending != -1) {
        StorePending();
    }
    // The rest of the live block is left as it was.
    std::copy(std::begin(m_appInfo.activityCalorieRules), std::end(m_appInfo.activityCalorieRules),
              std::begin(m_rLiveAppInfo.activityCalorieRules));
    m_rLiveAppInfo.activitySpeedFlags = m_appInfo.activitySpeedFlags;
}

} // namespace fellstride
