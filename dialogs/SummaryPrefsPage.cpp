#include "dialogs/SummaryPrefsPage.h"

#include "model/SettingChoices.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "res/SummaryPrefsTemplate.h"

#include <QComboBox>

namespace fellstride {

SummaryPrefsPage::SummaryPrefsPage(SettingsStore& settings, QWidget* parent)
    : PreferencePage(parent), m_rSettings(settings) {
    BuildControls(res::SummaryPrefsTemplate(), this);
    m_weekStart = FindControl<QComboBox>(this, res::kSummaryWeekStartId);
}

void SummaryPrefsPage::Load() {
    CheckRadio({res::kSummaryMilesId, res::kSummaryKmId},
               StatisticsUnitInEffect(m_rSettings.ReadSettingNumber(SettingId::StatDistFmt)));
    m_weekStart->setCurrentIndex(
        WeekStartInEffect(m_rSettings.ReadSettingNumber(SettingId::WeekStarts)));
}

void SummaryPrefsPage::Apply() {
    WriteDigitSetting(m_rSettings, SettingId::WeekStarts, m_weekStart->currentIndex());
    WriteDigitSetting(m_rSettings, SettingId::StatDistFmt,
                      CheckedRadio({res::kSummaryMilesId, res::kSummaryKmId}));
}

} // namespace fellstride
