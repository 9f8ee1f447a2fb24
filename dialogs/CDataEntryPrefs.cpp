/*
 * Edits the data entry preferences. The constructor builds the page from its template, limits the
 * default weight field to digits and keeps that field's tooltip naming the range for the chosen
 * unit. OnPageStart copies the stored settings into the controls, and the custom field label from
 * the app info block. CheckValues refuses a weight out of range, a label that is too long, or text
 * the user declines at ConfirmAnsiText, and puts the focus on the field at fault. OnOk writes each
 * control back to the settings store and the label into the app info block.
 */
#include "dialogs/CDataEntryPrefs.h"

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
// Position of kilograms in the weight unit list. Position 0 is pounds, and both InKg and
// OnPageStart rely on that.
constexpr int kKgPosition = 1;

// Text for the weight field's tooltip and its refusal message: the lowest weight, the largest
// weight for the unit and the unit's short name, with 0 standing for no default weight.
QString WeightRangeText(bool inKg) {
    return QStringLiteral("%1 to %2 %3, or 0 for none")
        .arg(kMinWeight)
        .arg(MaxDefaultWeight(inKg))
        .arg(inKg ? QStringLiteral("kg") : QStringLiteral("lbs"));
}

} // namespace

CDataEntryPrefs::CDataEntryPrefs(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent)
    : CPreferencePage(parent), m_rAppInfo(appInfo), m_rSettings(settings) {
    BuildControls(res::DataEntryPrefsTemplate(), this);
    m_pWeight = FindControl<QLineEdit>(this, res::kPrefDefaultWeightId);
    m_pLabel = FindControl<QLineEdit>(this, res::kPrefUserFieldLabelId);
    // Digits only: the largest weight has three.
    m_pWeight->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    // Each change of unit rewrites the tooltip, including the change that OnPageStart's
    // setCurrentIndex causes. The call below covers the unit the template starts with.
    connect(FindControl<QComboBox>(this, res::kPrefWeightUnitId), &QComboBox::currentIndexChanged,
            this, &CDataEntryPrefs::ShowWeightRange);
    ShowWeightRange();
}

void CDataEntryPrefs::ReadCheck(int checkBoxId, SettingId id) const {
    // Any nonzero stored number ticks the box. WriteCheck stores only 1 or 0.
    SetChecked(checkBoxId, m_rSettings.ReadSettingNumber(id) != 0);
}

void CDataEntryPrefs::WriteCheck(int checkBoxId, SettingId id) const {
    WriteDigitSetting(m_rSettings, id, IsChecked(checkBoxId) ? 1 : 0);
}

bool CDataEntryPrefs::InKg() const {
    return FindControl<QComboBox>(this, res::kPrefWeightUnitId)->currentIndex() == kKgPosition;
}

QString CDataEntryPrefs::Label() const {
    // Spaces around the label are dropped before it is measured, checked or stored.
    return m_pLabel->text().trimmed();
}

void CDataEntryPrefs::ShowWeightRange() {
    m_pWeight->setToolTip(WeightRangeText(InKg()));
}

void CDataEntryPrefs::OnPageStart() {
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
    // The label lives in the app info block, not in the settings store like the other controls.
    m_pLabel->setText(QString::fromStdU16String(m_rAppInfo.UserFieldLabel()));

    // The weight new entries get, not the stored text: "-5" or "72.5" would
    // otherwise be shown as a weight they never get.
    const DefaultWeight weight = ReadDefaultWeight(m_rSettings);
    m_pWeight->setText(QString::number(weight.value));
    FindControl<QComboBox>(this, res::kPrefWeightUnitId)
        ->setCurrentIndex(weight.inKg ? kKgPosition : 0);
    ReadCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

long CDataEntryPrefs::TypedWeight() const {
    // Few enough digits for any long; more are out of range anyway.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,9}$"));
    const QString typed = m_pWeight->text().trimmed();
    // Empty text matches, and toLong gives 0, the value meaning no default weight. Text with
    // anything but digits, or with ten or more digits, gives -1.
    return digits.match(typed).hasMatch() ? typed.toLong() : -1;
}

bool CDataEntryPrefs::CheckValues() {
    // Checks run in the order weight, label length, ANSI text. The first failure returns at once,
    // so only one message is shown.
    if (!IsDefaultWeightInRange(TypedWeight(), InKg())) {
        return Refuse(m_pWeight, QStringLiteral("Default Weight"),
                      QStringLiteral("The default weight must be a whole number from %1.")
                          .arg(WeightRangeText(InKg())));
    }
    // The trimmed label is counted in UTF-16 units against the stored bytes less the terminator.
    if (Label().size() > kLabelChars) {
        return Refuse(m_pLabel, QStringLiteral("Custom Field"),
                      QStringLiteral("The custom field's label holds at most %1 characters.")
                          .arg(kLabelChars));
    }
    // When the user declines here, the label gets the focus but, unlike with Refuse, its text is
    // not selected.
    if (!ConfirmAnsiText(this, Label())) {
        m_pLabel->setFocus();
        return false;
    }
    return true;
}

// Warns, then focuses the field and selects all of it so the next keystroke replaces it. It always
// returns false, so CheckValues can return its result directly.
bool CDataEntryPrefs::Refuse(QLineEdit* edit, const QString& caption, const QString& text) {
    AppPrompts().Message(this, text, caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CDataEntryPrefs::OnOk() {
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

    // The unit is stored before the number, and together they match what InKg and TypedWeight read
    // from the controls.
    WriteDigitSetting(m_rSettings, SettingId::DefaultWeightInKg, InKg() ? 1 : 0);
    // The number is stored as typed, so an empty field stores 0.
    m_rSettings.WriteSettingNumber(SettingId::DefaultWeight, TypedWeight());
    WriteCheck(res::kPrefWeightAutoId, SettingId::DefaultWeightAuto);
}

} // namespace fellstride
