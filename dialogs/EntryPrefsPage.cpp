/*
 * Builds the data-entry preferences page from its template and ties each check box and radio group
 * to a setting through the page's bindings. The default weight and its unit are bound as a pair
 * that shows the weight new entries get, and the weight's tooltip follows the chosen unit. The
 * custom field's label is kept apart: it is read from and written to the log's info block.
 * CheckValues refuses a weight or label the entry or file cannot hold.
 */
#include "dialogs/EntryPrefsPage.h"

#include "model/AppInfoBlock.h"
#include "model/DefaultWeight.h"
#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "platform/qt/AnsiTextPrompt.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "res/DataEntryPrefsTemplate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace fellstride {

namespace {

// The label's bytes less the NUL that ends it.
constexpr int kLabelChars = kUserFieldLabelBytes - 1;
// Position of kg in the weight-unit drop-down; position 0 is lbs.
constexpr int kKgPosition = 1;

// Range text shared by the tooltip and the refusal, with the largest weight taken for the given
// unit.
QString WeightRangeText(bool inKg) {
    return (inKg ? QCoreApplication::translate("EntryPrefsPage", "%1 to %2 kg, or 0 for none")
                 : QCoreApplication::translate("EntryPrefsPage", "%1 to %2 lbs, or 0 for none"))
        .arg(kMinWeight)
        .arg(MaxDefaultWeight(inKg));
}

} // namespace

EntryPrefsPage::EntryPrefsPage(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent)
    : PreferencePage(settings, parent), m_rAppInfo(appInfo) {
    BuildControls(res::DataEntryPrefsTemplate(), this);
    m_weight = FindControl<QLineEdit>(this, res::kPrefDefaultWeightId);
    m_label = FindControl<QLineEdit>(this, res::kPrefUserFieldLabelId);
    // Digits only: the largest weight has three.
    m_weight->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    // The tooltip follows each change of unit, and the call below sets it once for the unit first
    // shown.
    connect(DropDown(res::kPrefWeightUnitId), &QComboBox::currentIndexChanged, this,
            &EntryPrefsPage::ShowWeightRange);
    ShowWeightRange();

    SettingBindings& bind = Bindings();
    bind.Bind(CheckBox(res::kPrefUserFieldId), setting::UserField);
    bind.Bind(CheckBox(res::kPrefHeartRateId), setting::HeartRate);
    bind.Bind(CheckBox(res::kPrefWeightId), setting::Weight);
    bind.Bind(CheckBox(res::kPrefEquipmentId), setting::Equipment);
    bind.Bind(CheckBox(res::kPrefEventId), setting::Event);
    bind.Bind(RadioGroup({res::kPrefDateTodayId, res::kPrefDateNextDayId}),
              setting::DatePresetMode);
    bind.Bind(CheckBox(res::kPrefExactTempId), setting::ExactTemp);
    bind.Bind(RadioGroup({res::kPrefExactTempFId, res::kPrefExactTempCId}),
              setting::ExactTempUnits);
    BindDefaultWeight();
    bind.Bind(CheckBox(res::kPrefWeightAutoId), setting::DefaultWeightAuto);
}

void EntryPrefsPage::BindDefaultWeight() {
    SettingsStore& settings = Bindings().Settings();
    // The weight new entries get, not the stored text: "-5" or "72.5" would
    // otherwise be shown as a weight they never get.
    Bindings().Bind(
        [this, &settings] {
            const DefaultWeight weight = ReadDefaultWeight(settings);
            m_weight->setText(QString::number(weight.value));
            DropDown(res::kPrefWeightUnitId)->setCurrentIndex(weight.inKg ? kKgPosition : 0);
        },
        [this, &settings] {
            // The unit is written as 1 or 0 and the weight as TypedWeight reads it.
            settings.Write(setting::DefaultWeightInKg, InKg() ? 1 : 0);
            settings.Write(setting::DefaultWeight, TypedWeight());
        });
}

bool EntryPrefsPage::InKg() const {
    return DropDown(res::kPrefWeightUnitId)->currentIndex() == kKgPosition;
}

QString EntryPrefsPage::Label() const {
    return m_label->text().trimmed();
}

void EntryPrefsPage::ShowWeightRange() {
    m_weight->setToolTip(WeightRangeText(InKg()));
}

void EntryPrefsPage::LoadOtherValues() {
    m_label->setText(QString::fromStdU16String(m_rAppInfo.UserFieldLabel()));
}

// The text is trimmed first, so " 72 " reads as 72. Empty text reads as 0 because toInt gives 0
// for it. "72.5" or a tenth digit fails the pattern and gives -1.
int EntryPrefsPage::TypedWeight() const {
    // Few enough digits for any int; more are out of range anyway.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,9}$"));
    const QString typed = m_weight->text().trimmed();
    return digits.match(typed).hasMatch() ? typed.toInt() : -1;
}

bool EntryPrefsPage::CheckValues() {
    // Checks run in this order, and the first failure focuses its field and stops: weight range,
    // then label length, then the label's characters.
    if (!IsDefaultWeightInRange(TypedWeight(), InKg())) {
        return Refuse(m_weight, QCoreApplication::translate("EntryPrefsPage", "Default Weight"),
                      QCoreApplication::translate(
                          "EntryPrefsPage", "The default weight must be a whole number from %1.")
                          .arg(WeightRangeText(InKg())));
    }
    // Counts the UTF-16 units of the trimmed label against the label's bytes less the terminating
    // NUL.
    if (Label().size() > kLabelChars) {
        return Refuse(m_label, QCoreApplication::translate("EntryPrefsPage", "Custom Field"),
                      QCoreApplication::translate(
                          "EntryPrefsPage", "The custom field's label holds at most %1 characters.")
                          .arg(kLabelChars));
    }
    // False when the label has characters the file cannot hold and the user goes back; no further
    // message is shown here, and focus just returns to the label.
    if (!ConfirmAnsiText(this, Label())) {
        m_label->setFocus();
        return false;
    }
    return true;
}

// Always false, so a check can return its result directly; the whole text is selected for
// retyping.
bool EntryPrefsPage::Refuse(QLineEdit* edit, const QString& caption, const QString& text) {
    AppPrompts().Message(this, text, caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void EntryPrefsPage::ApplyOtherValues() {
    // The label is stored trimmed, as CheckValues measured it.
    m_rAppInfo.SetUserFieldLabel(Label().toStdU16String());
}

} // namespace fellstride
