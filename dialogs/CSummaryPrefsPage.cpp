/*
 * Edits the Summary Screen settings: a miles/km radio pair for StatDistFmt and a week-start combo
 * for WeekStarts. OnPageStart shows the setting values in effect, and OnOk writes back the checked
 * radio's position and the combo's index.
 */
#include "dialogs/CSummaryPrefsPage.h"

#include "model/SettingChoices.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "res/SummaryPrefsTemplate.h"

#include <QComboBox>

namespace fellstride {

CSummaryPrefsPage::CSummaryPrefsPage(SettingsStore& settings, QWidget* parent)
    : CPreferencePage(parent), m_rSettings(settings) {
    BuildControls(res::SummaryPrefsTemplate(), this);
    m_pWeekStart = FindControl<QComboBox>(this, res::kSummaryWeekStartId);
}

void CSummaryPrefsPage::OnPageStart() {
    CheckRadio({res::kSummaryMilesId, res::kSummaryKmId},
               StatisticsUnitInEffect(m_rSettings.ReadSettingNumber(SettingId::StatDistFmt)));
    // The combo's index is the stored value, so the template's items must be in the order of the
    // week-start values.
    m_pWeekStart->setCurrentIndex(
        WeekStartInEffect(m_rSettings.ReadSettingNumber(SettingId::WeekStarts)));
}

void CSummaryPrefsPage::OnOk() {
    WriteDigitSetting(m_rSettings, SettingId::WeekStarts, m_pWeekStart->currentIndex());
    WriteDigitSetting(m_rSettings, SettingId::StatDistFmt,
                      CheckedRadio({res::kSummaryMilesId, res::kSummaryKmId}));
}

} // namespace fellstride
