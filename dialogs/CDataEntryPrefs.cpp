#include "dialogs/CDataEntryPrefs.h"

#include "model/AppInfoBlock.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "res/DataEntryPrefsTemplate.h"

#include <QComboBox>
#include <QLineEdit>

namespace fellstride {

namespace {

constexpr int kWeightShownChars = 9;
constexpr int kWeightStoredChars = 4;
constexpr int kLabelChars = 9;
constexpr int kKgPosition = 1;

} // namespace

CDataEntryPrefs::CDataEntryPrefs(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent)
    : CPreferencePage(parent), m_rAppInfo(appInfo), m_rSettings(settings) {
    BuildControls(res::DataEntryPrefsTemplate(), this);
}

void CDataEntryPrefs::ReadCheck(int checkBoxId, SettingId id) const {
    SetChecked(checkBoxId, m_rSettings.ReadSettingNumber(id) != 0);
}

void CDataEntryPrefs::WriteCheck(int checkBoxId, SettingId id) const {
    WriteDigitSetting(m_rSettings, id, IsChecked(checkBoxId) ? 1 : 0);
}

void CDataEntryPrefs::OnPageStart() {
    ReadCheck(res::kPrefUserFieldId, SettingId::UserField);
    ReadCheck(res::kPrefHeartRateId, SettingId::HeartRate);
    ReadCheck(res::kPrefWeightId, SettingId::Weight);
    ReadCheck(res::kPrefEquipmentId, SettingId::Equipment);
    ReadCheck(res::kPrefEventId, SettingId::Event);
    CheckRadio({res::kPrefDateTodayId, res::kPrefDateNextDayId},
               m_rSettings.ReadSettingNumber(SettingId::DatePresetMode));
    ReadCheck(res::kPrefExactTempId, SettingId::ExactTemp);
    CheckRadio({res::kPrefExactTempFId, res::kPrefExactTempCId},
               m_rSettings.ReadSettingNumber(SettingId::ExactTempUnits));
    FindControl<QLineEdit>(this, res::kPrefUserFieldLabelId)
        ->setText(QString::fromStdU16String(m_rAppInfo.UserFieldLabel()));

    const QString weight =
        QString::fromStdU16String(m_rSettings.ReadSettingString(SettingId::DefaultWeight));
    FindControl<QLineEdit>(this, res::kPrefDefaultWeightId)
        ->setText(weight.left(kWeightShownChars));
    const bool inKg = m_rSettings.ReadSettingNumber(SettingId::DefaultWeightInKg) == 1;
    FindControl<QComboBox>(this, res::kPrefWeightUnitId)->setCurrentIndex(inKg ? kKgPosition : 0);
    ReadCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

void CDataEntryPrefs::OnOk() {
    WriteCheck(res::kPrefUserFieldId, SettingId::UserField);
    const QString label = FindControl<QLineEdit>(this, res::kPrefUserFieldLabelId)
                              ->text()
                              .trimmed()
                              .left(kLabelChars);
    m_rAppInfo.SetUserFieldLabel(label.toStdU16String());

    WriteCheck(res::kPrefHeartRateId, SettingId::HeartRate);
    WriteCheck(res::kPrefWeightId, SettingId::Weight);
    WriteCheck(res::kPrefEquipmentId, SettingId::Equipment);
    WriteCheck(res::kPrefEventId, SettingId::Event);
    WriteDigitSetting(m_rSettings, SettingId::DatePresetMode,
                      CheckedRadio({res::kPrefDateTodayId, res::kPrefDateNextDayId}));
    WriteCheck(res::kPrefExactTempId, SettingId::ExactTemp);
    WriteDigitSetting(m_rSettings, SettingId::ExactTempUnits,
                      CheckedRadio({res::kPrefExactTempFId, res::kPrefExactTempCId}));

    const QString weight =
        FindControl<QLineEdit>(this, res::kPrefDefaultWeightId)->text().left(kWeightStoredChars);
    const bool inKg =
        FindControl<QComboBox>(this, res::kPrefWeightUnitId)->currentIndex() == kKgPosition;
    WriteDigitSetting(m_rSettings, SettingId::DefaultWeightInKg, inKg ? 1 : 0);
    m_rSettings.WriteSettingString(SettingId::DefaultWeight, weight.toStdU16String());
    WriteCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

} // namespace fellstride
