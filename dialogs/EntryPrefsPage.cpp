#include "dialogs/EntryPrefsPage.h"

#include "model/AppInfoBlock.h"
#include "model/DefaultWeight.h"
#include "model/LogEntry.h"
#include "model/SettingChoices.h"
#include "model/SettingsStore.h"
#include "platform/qt/AnsiTextPrompt.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "res/DataEntryPrefsTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace fellstride {

namespace {

// The label's bytes less the NUL that ends it.
constexpr int kLabelChars = kUserFieldLabelBytes - 1;
constexpr int kKgPosition = 1;

QString WeightRangeText(bool inKg) {
    return QStringLiteral("%1 to %2 %3, or 0 for none")
        .arg(kMinWeight)
        .arg(MaxDefaultWeight(inKg))
        .arg(inKg ? QStringLiteral("kg") : QStringLiteral("lbs"));
}

} // namespace

EntryPrefsPage::EntryPrefsPage(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent)
    : PreferencePage(parent), m_rAppInfo(appInfo), m_rSettings(settings) {
    BuildControls(res::DataEntryPrefsTemplate(), this);
    m_weight = FindControl<QLineEdit>(this, res::kPrefDefaultWeightId);
    m_label = FindControl<QLineEdit>(this, res::kPrefUserFieldLabelId);
    // Digits only: the largest weight has three.
    m_weight->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    connect(FindControl<QComboBox>(this, res::kPrefWeightUnitId), &QComboBox::currentIndexChanged,
            this, &EntryPrefsPage::ShowWeightRange);
    ShowWeightRange();
}

void EntryPrefsPage::ReadCheck(int checkBoxId, SettingId id) const {
    SetChecked(checkBoxId, m_rSettings.ReadSettingNumber(id) != 0);
}

void EntryPrefsPage::WriteCheck(int checkBoxId, SettingId id) const {
    WriteDigitSetting(m_rSettings, id, IsChecked(checkBoxId) ? 1 : 0);
}

bool EntryPrefsPage::InKg() const {
    return FindControl<QComboBox>(this, res::kPrefWeightUnitId)->currentIndex() == kKgPosition;
}

QString EntryPrefsPage::Label() const {
    return m_label->text().trimmed();
}

void EntryPrefsPage::ShowWeightRange() {
    m_weight->setToolTip(WeightRangeText(InKg()));
}

void EntryPrefsPage::Load() {
    ReadCheck(res::kPrefUserFieldId, SettingId::UserField);
    ReadCheck(res::kPrefHeartRateId, SettingId::HeartRate);
    ReadCheck(res::kPrefWeightId, SettingId::Weight);
    ReadCheck(res::kPrefEquipmentId, SettingId::Equipment);
    ReadCheck(res::kPrefEventId, SettingId::Event);
    CheckRadio({res::kPrefDateTodayId, res::kPrefDateNextDayId},
               DatePresetInEffect(m_rSettings.ReadSettingNumber(SettingId::DatePresetMode)));
    ReadCheck(res::kPrefExactTempId, SettingId::ExactTemp);
    CheckRadio({res::kPrefExactTempFId, res::kPrefExactTempCId},
               ExactTempUnitsInEffect(m_rSettings.ReadSettingNumber(SettingId::ExactTempUnits)));
    m_label->setText(QString::fromStdU16String(m_rAppInfo.UserFieldLabel()));

    // The weight new entries get, not the stored text: "-5" or "72.5" would
    // otherwise be shown as a weight they never get.
    const DefaultWeight weight = ReadDefaultWeight(m_rSettings);
    m_weight->setText(QString::number(weight.value));
    FindControl<QComboBox>(this, res::kPrefWeightUnitId)
        ->setCurrentIndex(weight.inKg ? kKgPosition : 0);
    ReadCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

long EntryPrefsPage::TypedWeight() const {
    // Few enough digits for any long; more are out of range anyway.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,9}$"));
    const QString typed = m_weight->text().trimmed();
    return digits.match(typed).hasMatch() ? typed.toLong() : -1;
}

bool EntryPrefsPage::CheckValues() {
    if (!IsDefaultWeightInRange(TypedWeight(), InKg())) {
        return Refuse(m_weight, QStringLiteral("Default Weight"),
                      QStringLiteral("The default weight must be a whole number from %1.")
                          .arg(WeightRangeText(InKg())));
    }
    if (Label().size() > kLabelChars) {
        return Refuse(m_label, QStringLiteral("Custom Field"),
                      QStringLiteral("The custom field's label holds at most %1 characters.")
                          .arg(kLabelChars));
    }
    if (!ConfirmAnsiText(this, Label())) {
        m_label->setFocus();
        return false;
    }
    return true;
}

bool EntryPrefsPage::Refuse(QLineEdit* edit, const QString& caption, const QString& text) {
    AppPrompts().Message(this, text, caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void EntryPrefsPage::Apply() {
    WriteCheck(res::kPrefUserFieldId, SettingId::UserField);
    m_rAppInfo.SetUserFieldLabel(Label().toStdU16String());

    WriteCheck(res::kPrefHeartRateId, SettingId::HeartRate);
    WriteCheck(res::kPrefWeightId, SettingId::Weight);
    WriteCheck(res::kPrefEquipmentId, SettingId::Equipment);
    WriteCheck(res::kPrefEventId, SettingId::Event);
    WriteDigitSetting(m_rSettings, SettingId::DatePresetMode,
                      CheckedRadio({res::kPrefDateTodayId, res::kPrefDateNextDayId}));
    WriteCheck(res::kPrefExactTempId, SettingId::ExactTemp);
    WriteDigitSetting(m_rSettings, SettingId::ExactTempUnits,
                      CheckedRadio({res::kPrefExactTempFId, res::kPrefExactTempCId}));

    WriteDigitSetting(m_rSettings, SettingId::DefaultWeightInKg, InKg() ? 1 : 0);
    m_rSettings.WriteSettingNumber(SettingId::DefaultWeight, TypedWeight());
    WriteCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

} // namespace fellstride
