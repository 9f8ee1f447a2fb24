/*
 * Builds and runs the "Data Entry" page of an entry. The constructor builds the controls, names
 * them for Alt+letter keys and screen readers, and sets their lengths and date range. Load fills
 * the lists from the log, the program's block and the settings, then shows the entry's values.
 * Apply checks every typed number and the text before storing anything, then writes every field
 * into the entry and remembers the location. Parallel vectors map combo rows to stored numbers:
 * categories, activities, equipment and event slots. The equipment and event combos start with a
 * "None"/"N/A" row, so their rows are one past their slot index.
 */
#include "dialogs/EntryFieldsPage.h"

#include "dialogs/EntrySheet.h"
#include "dialogs/ProgramError.h"
#include "dialogs/RecentLocations.h"
#include "model/AppInfoBlock.h"
#include "model/EntryFormat.h"
#include "model/ExactTemperature.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "model/NumberText.h"
#include "model/SettingsStore.h"
#include "platform/core/AnsiText.h"
#include "platform/qt/AnsiTextPrompt.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/DataEntryTemplate.h"
#include "res/ProgramErrors.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace fellstride {

namespace {

// The bit in a recent location's attributes that marks its distance as km; it picks the unit radio
// in OnLocationSelected.
constexpr std::uint8_t kKmBit = 0x02;

// Control texts are read as the old platform read them: a limit of n keeps at
// most n - 1 characters.
constexpr int kDistanceLimit = 20;
constexpr int kDurationLimit = 4;
constexpr int kNumberLimit = 5;
constexpr int kActivityLimit = 20;
constexpr int kUserFieldLimit = 6;
// The location field holds 20 characters; all of them are read back.
constexpr int kLocationChars = 20;

// Each count must match how many texts ConditionsText and TemperatureWordText give, because every
// index from 0 up is added.
constexpr int kConditionsCount = 8;
constexpr int kTemperatureWordCount = 4;

// For example, a limit of 20 keeps the first 19 characters, the same as setMaxLength(limit - 1) in
// BindControls.
QString LimitedText(const QString& text, int limit) {
    return text.left(limit - 1);
}

std::u16string LimitedText(const QLineEdit* edit, int limit) {
    return LimitedText(edit->text(), limit).toStdU16String();
}

// Zero is shown as an empty field, which ReadNumberField reads back as "not given".
QString IntOrEmpty(int value) {
    return value == 0 ? QString() : ToQString(IntText(value));
}

// A position out of range leaves the current item, which right after filling is the first one.
void SelectIfPresent(QComboBox* list, int position) {
    if (position >= 0 && position < list->count()) {
        list->setCurrentIndex(position);
    }
}

// Returns the first index holding the value, or -1 when it is absent; callers rely on -1 to select
// nothing or, plus one, "None".
int PositionOf(const std::vector<int>& values, int value) {
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (values[position] == value) {
            return static_cast<int>(position);
        }
    }
    return -1;
}

} // namespace

EntryFieldsPage::EntryFieldsPage(const EntrySheetContext& context, LogEntry& entry, int& category,
                                 QWidget* parent)
    : QWidget(parent), m_context(context), m_entry(entry), m_category(category) {
    BuildControls(res::DataEntryTemplate(), this);
    BindControls();
    // activated fires only when the user picks a list item, not when setEditText loads the entry's
    // location.
    connect(m_location, &QComboBox::activated, this,
            [this](int position) { OnLocationSelected(position); });
}

namespace {

// A combo box would be read by its current item alone: each field takes its
// label's words as its name.
void NameByLabel(QLabel& label, QWidget& field) {
    // The buddy makes the label's Alt+letter move focus to the field.
    label.setBuddy(&field);
    QString name = label.text();
    // For example, "&Weight:" becomes the name "Weight".
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    field.setAccessibleName(name);
}

} // namespace

// Each field is named by its label, whose letter (Alt+letter) moves there; the
// fields that share a label get names of their own for screen readers.
void EntryFieldsPage::NameFields() {
    const std::pair<ControlId, QWidget*> buddies[] = {
        {res::kEntryCategoryLabelId, m_categoryBox}, {res::kEntryLocationLabelId, m_location},
        {res::kEntryActivityLabelId, m_activity},    {res::kEntryDistanceLabelId, m_distance},
        {res::kEntryDurationLabelId, m_hours},       {res::kEntryConditionsLabelId, m_conditions},
        {res::kEntryHeartRateLabelId, m_heartRate},  {res::kEntryWeightLabelId, m_weight},
        {res::kEntryEventLabelId, m_event},          {res::kEntryEquipmentLabelId, m_equipment},
        {res::kEntryUserFieldLabelId, m_userField},
    };
    for (const auto& [label, field] : buddies) {
        NameByLabel(*FindControl<QLabel>(this, label), *field);
    }
    const auto name = [](const char* text) {
        return QCoreApplication::translate("EntryFieldsPage", text);
    };
    m_date->setAccessibleName(name("Date"));
    m_hours->setAccessibleName(name("Duration, hours"));
    m_minutes->setAccessibleName(name("Duration, minutes"));
    m_seconds->setAccessibleName(name("Duration, seconds"));
    m_temperatureWord->setAccessibleName(name("Temperature"));
    // Both temperature fields share one name; ShowExactTemperature shows only one of them at a
    // time.
    m_exactTemperature->setAccessibleName(name("Temperature"));
}

void EntryFieldsPage::BindControls() {
    m_categoryBox = FindControl<QComboBox>(this, res::kEntryCategoryId);
    m_date = FindControl<QDateEdit>(this, res::kEntryDateId);
    m_location = FindControl<QComboBox>(this, res::kEntryLocationId);
    m_activity = FindControl<QComboBox>(this, res::kEntryActivityId);
    m_distance = FindControl<QLineEdit>(this, res::kEntryDistanceId);
    m_miles = FindControl<QRadioButton>(this, res::kEntryMilesId);
    m_km = FindControl<QRadioButton>(this, res::kEntryKmId);
    m_hours = FindControl<QLineEdit>(this, res::kEntryHoursId);
    m_minutes = FindControl<QLineEdit>(this, res::kEntryMinutesId);
    m_seconds = FindControl<QLineEdit>(this, res::kEntrySecondsId);
    m_conditions = FindControl<QComboBox>(this, res::kEntryConditionsId);
    m_temperatureWord = FindControl<QComboBox>(this, res::kEntryTemperatureWordId);
    m_exactTemperature = FindControl<QLineEdit>(this, res::kEntryExactTemperatureId);
    m_temperatureScale = FindControl<QLabel>(this, res::kEntryTemperatureScaleId);
    m_heartRate = FindControl<QLineEdit>(this, res::kEntryHeartRateId);
    m_weight = FindControl<QLineEdit>(this, res::kEntryWeightId);
    m_lbs = FindControl<QRadioButton>(this, res::kEntryLbsId);
    m_kg = FindControl<QRadioButton>(this, res::kEntryKgId);
    m_event = FindControl<QComboBox>(this, res::kEntryEventId);
    m_equipment = FindControl<QComboBox>(this, res::kEntryEquipmentId);
    m_userField = FindControl<QLineEdit>(this, res::kEntryUserFieldId);

    NameFields();

    // The user cannot type more than is read back. A recent location is taken
    // only when picked: typing neither completes nor changes letter case.
    m_location->setInsertPolicy(QComboBox::NoInsert);
    m_location->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_location->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_location->lineEdit()->setMaxLength(kLocationChars);
    // Room for every character it holds, and more as the sheet grows.
    m_location->setMinimumContentsLength(kLocationChars);
    m_location->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_location->setSizePolicy(QSizePolicy::Expanding, m_location->sizePolicy().verticalPolicy());
    // Each maxLength is the limit minus one, so the user cannot type past what LimitedText keeps.
    m_distance->setMaxLength(kDistanceLimit - 1);
    for (QLineEdit* edit : {m_hours, m_minutes, m_seconds}) {
        edit->setMaxLength(kDurationLimit - 1);
    }
    m_heartRate->setMaxLength(kNumberLimit - 1);
    m_weight->setMaxLength(kNumberLimit - 1);
    m_userField->setMaxLength(kUserFieldLimit - 1);
    // The entry stores years 1904 to 2159 only.
    m_date->setDateRange(QDate(1904, 1, 1), QDate(2159, 12, 31));
    ShowDatesAsTheLogScreen();
    // Today is only the starting value; LoadDate replaces it with the entry's date when that date
    // is valid.
    m_date->setDate(QDate::currentDate());
}

// The sheet writes a date as the Log Screen's date format does, month names
// in English as there, whatever the system's language.
void EntryFieldsPage::ShowDatesAsTheLogScreen() {
    // The index is the DateFmt setting: 0, 1 or 2, and any other value uses the first format. The
    // C locale writes MMM month names in English.
    static const QString kFormats[] = {QStringLiteral("M/d/yyyy"), QStringLiteral("d/M/yyyy"),
                                       QStringLiteral("MMM d, yyyy")};
    // With no settings, format 0 is used; the other methods read the settings without this check.
    const int format =
        m_context.settings != nullptr ? m_context.settings->Read(setting::DateFmt) : 0;
    m_date->setLocale(QLocale::c());
    m_date->setDisplayFormat(kFormats[format >= 0 && format < 3 ? format : 0]);
}

// The order matters. The lists are filled before their items are selected, and recent locations
// are added before the entry's own location is set as the edit text.
void EntryFieldsPage::Load() {
    ShowExactTemperature();
    HideUnrecordedFields();
    FillFixedLists();
    FillCategories();
    FillActivities();
    FillEquipmentAndEvents();
    SelectCategory();
    LoadDate();
    LoadLocation();
    ShowDistance();
    LoadNumbers();
    SelectListItems();
    m_location->lineEdit()->setTextMargins(1, 0, 1, 0);
}

void EntryFieldsPage::ShowExactTemperature() {
    int value = 0;
    // An entry without an exact temperature keeps the field visibility the template set.
    if (!m_entry.GetExactTemperature(value)) {
        return;
    }
    m_exactTemperature->setVisible(true);
    m_temperatureScale->setVisible(true);
    m_temperatureWord->setVisible(false);
    // A value stays in the scale it was entered in; an empty field takes the
    // scale set now.
    const bool hasValue = value != kNoTemperatureValue;
    // For example, a value of 20 entered in °C stays °C even if the setting is now °F. An empty
    // field follows ExactTempUnits, where 1 means Celsius.
    m_celsius = hasValue ? m_entry.IsExactTemperatureCelsius()
                         : m_context.settings->Read(setting::ExactTempUnits) == 1;
    m_temperatureScale->setText(m_celsius ? tr("°C") : tr("°F"));
    if (hasValue) {
        m_exactTemperature->setText(ToQString(IntText(value)));
    }
}

// Fields that are not recorded are hidden but still loaded and stored, so an
// edit keeps their values.
void EntryFieldsPage::HideUnrecordedFields() {
    const SettingsStore& settings = *m_context.settings;
    // A field's label goes with it, so that no empty row stays behind.
    const auto hide = [this](std::initializer_list<ControlId> labels,
                             std::initializer_list<QWidget*> fields) {
        for (const ControlId& id : labels) {
            auto* label = FindControl<QLabel>(this, id);
            // The label's text is cleared as well as hidden.
            label->clear();
            label->setVisible(false);
        }
        for (QWidget* field : fields) {
            field->setVisible(false);
        }
    };
    if (!settings.Read(setting::UserField)) {
        hide({res::kEntryUserFieldLabelId}, {m_userField});
    } else {
        auto* userFieldLabel = FindControl<QLabel>(this, res::kEntryUserFieldLabelId);
        // The label's text comes from the program block's user field label, for example "Pace"
        // becomes "Pace:".
        userFieldLabel->setText(tr("%1:", "the custom field's label")
                                    .arg(ToQString(m_context.appInfo->UserFieldLabel())));
        // Renamed after the label's text changes, so the accessible name follows the custom label.
        NameByLabel(*userFieldLabel, *m_userField);
    }
    if (!settings.Read(setting::HeartRate)) {
        // The bpm unit label beside the field is hidden too.
        hide({res::kEntryHeartRateLabelId, res::kEntryBpmLabelId}, {m_heartRate});
    }
    if (!settings.Read(setting::Weight)) {
        hide({res::kEntryWeightLabelId}, {m_weight, m_lbs, m_kg});
    }
    if (!settings.Read(setting::Equipment)) {
        hide({res::kEntryEquipmentLabelId}, {m_equipment});
    }
    if (!settings.Read(setting::Event)) {
        hide({res::kEntryEventLabelId}, {m_event});
    }
}

void EntryFieldsPage::FillFixedLists() {
    for (int conditions = 0; conditions < kConditionsCount; ++conditions) {
        m_conditions->addItem(ToTranslatedQString("EntryWords", ConditionsText(conditions)));
    }
    for (int word = 0; word < kTemperatureWordCount; ++word) {
        m_temperatureWord->addItem(ToTranslatedQString("EntryWords", TemperatureWordText(word)));
    }
}

void EntryFieldsPage::FillCategories() {
    // Positions with no name are skipped. With names at positions 0, 2 and 5, rows 0, 1 and 2 map
    // to positions 0, 2 and 5.
    for (int number = 0; number < kCategoryPositions; ++number) {
        if (const std::optional<std::u16string> name = m_context.log->CategoryName(number)) {
            m_categoryBox->addItem(ToQString(*name));
            m_categoryNumbers.push_back(number);
        }
    }
}

void EntryFieldsPage::FillActivities() {
    // The default activity is always row 0. Later activities with an empty name get no row.
    m_activity->addItem(ToQString(kDefaultActivityName));
    m_activities.push_back(kDefaultActivity);
    for (int activity = kDefaultActivity + 1; activity < kActivityCount; ++activity) {
        const std::u16string name = m_context.appInfo->ActivityName(activity);
        if (!name.empty()) {
            m_activity->addItem(ToQString(name));
            m_activities.push_back(activity);
        }
    }
    // An activity that is not listed selects row 0, the default.
    m_activity->setCurrentIndex(std::max(0, PositionOf(m_activities, m_entry.GetActivity())));
}

void EntryFieldsPage::FillEquipmentAndEvents() {
    const AppInfoBlock& appInfo = *m_context.appInfo;
    m_equipment->addItem(tr("None", "no equipment"));
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        const std::u16string name = appInfo.EquipmentName(slot);
        if (!name.empty()) {
            m_equipment->addItem(ToQString(name));
            m_equipmentSlots.push_back(slot);
        }
    }
    m_event->addItem(tr("N/A", "no event"));
    for (int slot = 0; slot < kEventSlots; ++slot) {
        const std::u16string name = appInfo.EventName(slot);
        if (!name.empty()) {
            m_event->addItem(ToQString(name));
            m_eventSlots.push_back(slot);
        }
    }
}

void EntryFieldsPage::SelectCategory() {
    // A category that is not listed leaves no row selected, so StoreCategoryAndActivity keeps
    // m_category unchanged.
    m_categoryBox->setCurrentIndex(PositionOf(m_categoryNumbers, m_category));
}

void EntryFieldsPage::LoadDate() {
    const QDate date(m_entry.GetYear(), m_entry.GetMonth(), m_entry.GetDay());
    // An impossible stored date is reported, and the date edit keeps today's date.
    if (!date.isValid()) {
        ShowProgramError(res::kErrorUnexpected);
        return;
    }
    m_date->setDate(date);
}

void EntryFieldsPage::LoadLocation() {
    for (const std::u16string& name : RecentLocationNames(*m_context.appInfo)) {
        m_location->addItem(ToQString(name));
    }
    m_location->setEditText(ToQString(m_entry.GetLocation()));
}

void EntryFieldsPage::ShowDistance() {
    // A zero distance is shown as an empty field.
    m_distance->setText(m_entry.GetDistanceHundredths() == 0
                            ? QString()
                            : ToQString(FormatEntryValue(m_entry, kValueDistance)));
    (m_entry.IsDistanceInKm() ? m_km : m_miles)->setChecked(true);
}

void EntryFieldsPage::LoadNumbers() {
    const EntryFixedPart& fixed = m_entry.Fixed();
    m_hours->setText(IntOrEmpty(fixed.hours));
    m_minutes->setText(IntOrEmpty(fixed.minutes));
    m_seconds->setText(IntOrEmpty(fixed.seconds));
    m_heartRate->setText(IntOrEmpty(m_entry.GetHeartRate()));
    m_weight->setText(IntOrEmpty(m_entry.GetWeight()));
    (m_entry.IsWeightInKg() ? m_kg : m_lbs)->setChecked(true);
    m_userField->setText(ToQString(m_entry.GetUserField()));
}

// An id that is 0 or no longer in its list selects "None" or "N/A".
void EntryFieldsPage::SelectListItems() {
    SelectIfPresent(m_conditions, m_entry.GetConditions());
    SelectIfPresent(m_temperatureWord, m_entry.GetTemperatureWord());
    // An index not in the list gives -1 + 1 = 0, the "None" row; the same holds for events and
    // "N/A".
    m_equipment->setCurrentIndex(PositionOf(m_equipmentSlots, m_entry.FindEquipmentIndex()) + 1);
    m_event->setCurrentIndex(PositionOf(m_eventSlots, m_entry.FindEventIndex()) + 1);
}

bool EntryFieldsPage::Apply(const QString& notes) {
    TypedNumbers numbers;
    // Numbers are checked first, then the location, user field and notes together through
    // ConfirmAnsiText. Either refusal returns false with the entry untouched.
    if (!ReadTypedNumbers(numbers) ||
        !ConfirmAnsiText(this, m_location->currentText() + m_userField->text() + notes)) {
        return false;
    }
    StoreDate();
    // At most kLocationChars characters are kept, the same length the field allows.
    m_entry.SetLocation(m_location->currentText().left(kLocationChars).toStdU16String());
    StoreDistanceAndDuration(numbers);
    StoreConditions(numbers.exactTemperature);
    StoreCategoryAndActivity();
    StoreEventAndEquipment();
    StoreWeight(numbers.weight);
    StoreRest(numbers.heartRate);
    // Remembered from the values just stored, so the recent list gets the entry's final distance
    // and unit.
    RememberLocation(*m_context.appInfo, m_entry.GetLocation(), m_entry.GetDistanceHundredths(),
                     m_entry.Fixed().conditionsAndUnit);
    return true;
}

// Every number is read before anything is stored, so that a refused one leaves
// the entry as it was. An empty field is "not given".
bool EntryFieldsPage::ReadTypedNumbers(TypedNumbers& numbers) {
    // Read as the field would read it back: at most 19 characters.
    const QString distance = LimitedText(m_distance->text(), kDistanceLimit);
    if (!distance.trimmed().isEmpty()) {
        const std::optional<double> value =
            ReadWholeDecimalNumber(WithDecimalPoint(distance).toStdU16String());
        const QString caption = QCoreApplication::translate("EntryFieldsPage", "Distance");
        if (!value) {
            return RefuseNumber(m_distance, caption,
                                QCoreApplication::translate("EntryFieldsPage",
                                                            "The distance field is not a number."));
        }
        if (!CanHoldDistance(*value)) {
            return RefuseNumber(m_distance, caption,
                                QCoreApplication::translate(
                                    "EntryFieldsPage", "The distance must be between 0 and %1.")
                                    .arg(QLocale().toString(655.35, 'f', 2)));
        }
        numbers.distance = *value;
    }
    // The kg radio picks both the refusal text and the maximum weight.
    const bool inKg = m_kg->isChecked();
    const NumberField fields[] = {
        {m_hours, QT_TR_NOOP("Hours"),
         QT_TR_NOOP("The hours must be a whole number between %1 and %2."), 0, kMaxByteField,
         &numbers.hours},
        {m_minutes, QT_TR_NOOP("Minutes"),
         QT_TR_NOOP("The minutes must be a whole number between %1 and %2."), 0, kMaxByteField,
         &numbers.minutes},
        {m_seconds, QT_TR_NOOP("Seconds"),
         QT_TR_NOOP("The seconds must be a whole number between %1 and %2."), 0, kMaxByteField,
         &numbers.seconds},
        {m_heartRate, QT_TR_NOOP("Heart Rate"),
         QT_TR_NOOP("The heart rate must be a whole number between %1 and %2."), 0, kMaxByteField,
         &numbers.heartRate},
        {m_weight, QT_TR_NOOP("Weight"),
         inKg ? QT_TR_NOOP("The weight must be a whole number between %1 and %2 kg.")
              : QT_TR_NOOP("The weight must be a whole number between %1 and %2 lbs."),
         kMinWeight, inKg ? kMaxWeightKg : kMaxWeightLbs, &numbers.weight},
    };
    // Fields are checked in table order; the first refusal stops the checks, and the focus lands
    // in that field.
    for (const NumberField& field : fields) {
        if (!ReadNumberField(field)) {
            return false;
        }
    }
    // With the exact field hidden, exactTemperature is not set here, and StoreConditions later
    // clears the exact temperature.
    if (m_exactTemperature->isHidden()) {
        return true;
    }
    // A shown but empty field leaves kNoTemperatureValue, which is stored as an empty value in the
    // shown scale.
    int temperature = kNoTemperatureValue;
    const TemperatureRange range = ExactTemperatureRange(m_celsius);
    if (!ReadNumberField(
            {m_exactTemperature, QT_TR_NOOP("Temperature"),
             m_celsius ? QT_TR_NOOP("The temperature must be a whole number between %1 and %2 °C.")
                       : QT_TR_NOOP("The temperature must be a whole number between %1 and %2 °F."),
             range.min, range.max, &temperature})) {
        return false;
    }
    numbers.exactTemperature = temperature;
    return true;
}

// 0 is "not given" as much as an empty field is, below the field's minimum too.
bool EntryFieldsPage::ReadNumberField(const NumberField& field) {
    const QString text = field.edit->text();
    if (text.trimmed().isEmpty()) {
        return true;
    }
    const std::optional<long long> value = ReadWholeInteger(text.toStdU16String());
    // Zero is taken even when it is below the minimum. For example, weight 0 is accepted although
    // it is under kMinWeight.
    if (value && (*value == 0 || (*value >= field.min && *value <= field.max))) {
        *field.value = static_cast<int>(*value);
        return true;
    }
    // A text that is not a number and a number out of range get different messages.
    if (!value) {
        return RefuseNumber(field.edit, tr(field.caption),
                            tr("The %1 field is not a whole number.").arg(tr(field.caption)));
    }
    return RefuseNumber(field.edit, tr(field.caption),
                        tr(field.refusal).arg(field.min).arg(field.max));
}

// The user's language may write "8,4" for 8.4; the point is taken too.
QString EntryFieldsPage::WithDecimalPoint(QString text) {
    // For example, where the decimal separator is a comma, "8,4" becomes "8.4". Each separator is
    // replaced, so "1,2,3" becomes "1.2.3" and fails to parse.
    const QString separator = QLocale().decimalPoint();
    if (separator != QStringLiteral(".")) {
        text.replace(separator, QStringLiteral("."));
    }
    return text;
}

// The entry holds hundredths in 16 bits; anything else would be stored as a
// different number without a word.
bool EntryFieldsPage::CanHoldDistance(double distance) {
    // Checked after conversion to float, the type SetDistance takes, so the bound applies to the
    // value actually stored.
    const float value = static_cast<float>(distance);
    return value >= 0.0f && value <= kMaxDistance;
}

bool EntryFieldsPage::RefuseNumber(QLineEdit* edit, const QString& caption, const QString& text) {
    AppPrompts().Message(this, text, caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
    // Focus and a full selection let the user type the correction straight over the refused text.
    edit->setFocus();
    edit->selectAll();
    return false;
}

void EntryFieldsPage::StoreDate() {
    const QDate date = m_date->date();
    m_entry.SetDay(date.day());
    m_entry.SetMonth(date.month());
    m_entry.SetYear(date.year());
}

void EntryFieldsPage::StoreDistanceAndDuration(const TypedNumbers& numbers) {
    // An empty distance stores whatever numbers.distance holds, since ReadTypedNumbers did not set
    // it.
    m_entry.SetDistance(static_cast<float>(numbers.distance));
    m_entry.SetDistanceInKm(m_km->isChecked());
    m_entry.SetDuration(numbers.hours, numbers.minutes, numbers.seconds);
}

// The exact temperature takes the scale the field shows.
void EntryFieldsPage::StoreConditions(std::optional<int> exactTemperature) {
    // -1, meaning no row, leaves the stored value as it was.
    if (m_conditions->currentIndex() >= 0) {
        m_entry.SetConditions(m_conditions->currentIndex());
    }
    if (m_temperatureWord->currentIndex() >= 0) {
        m_entry.SetTemperatureWord(m_temperatureWord->currentIndex());
    }
    if (!exactTemperature) {
        m_entry.ClearExactTemperature();
        return;
    }
    // A shown but empty field, or a value SetTypedTemperature does not accept, stores the empty
    // value in the shown scale.
    if (*exactTemperature == kNoTemperatureValue ||
        !SetTypedTemperature(m_entry, *exactTemperature, m_celsius)) {
        m_entry.SetExactTemperature(kNoTemperatureValue, m_celsius);
    }
}

// Activities are told apart by name; with two of the same name the later slot wins.
void EntryFieldsPage::StoreCategoryAndActivity() {
    const int position = m_categoryBox->currentIndex();
    // A row out of range, such as -1 for nothing selected, keeps m_category unchanged.
    if (position >= 0 && position < static_cast<int>(m_categoryNumbers.size())) {
        m_category = m_categoryNumbers[position];
    }
    const std::u16string name =
        LimitedText(m_activity->currentText(), kActivityLimit).toStdU16String();
    int activity = kDefaultActivity;
    // The default name never searches the slots. A name that matches no slot also stays the
    // default activity.
    if (name != kDefaultActivityName) {
        for (int candidate = kDefaultActivity + 1; candidate < kActivityCount; ++candidate) {
            if (m_context.appInfo->ActivityName(candidate) == name) {
                activity = candidate;
            }
        }
    }
    m_entry.SetActivity(activity);
}

void EntryFieldsPage::StoreEventAndEquipment() {
    const AppInfoBlock& appInfo = *m_context.appInfo;
    const int event = m_event->currentIndex();
    // Row n ≥ 1 maps to slot m_eventSlots[n - 1], then to that slot's stored id. "N/A" stores 0,
    // and equipment works the same way.
    m_entry.SetEventId(event >= 1 ? appInfo.eventIds[m_eventSlots[event - 1]] : 0);
    const int equipment = m_equipment->currentIndex();
    m_entry.SetEquipmentId(equipment >= 1 ? appInfo.equipmentIds[m_equipmentSlots[equipment - 1]]
                                          : 0);
}

void EntryFieldsPage::StoreWeight(int weight) {
    const bool inKg = m_kg->isChecked();
    m_entry.SetWeight(weight, inKg);
    SettingsStore& settings = *m_context.settings;
    // When DefaultWeightAuto is on, the weight just stored and its unit become the default. This
    // includes 0 when the field was empty.
    if (settings.Read(setting::DefaultWeightAuto)) {
        settings.Write(setting::DefaultWeight, weight);
        settings.Write(setting::DefaultWeightInKg, inKg ? 1 : 0);
    }
}

void EntryFieldsPage::StoreRest(int heartRate) {
    m_entry.SetHeartRate(heartRate);
    // Keeps at most 5 characters (kUserFieldLimit - 1).
    m_entry.SetUserField(LimitedText(m_userField, kUserFieldLimit));
}

void EntryFieldsPage::OnLocationSelected(int position) {
    // Rows are indexes into the block's recent-location arrays, so a position outside
    // kRecentLocationSlots is reported and nothing changes.
    if (position < 0 || position >= kRecentLocationSlots) {
        ShowProgramError(res::kErrorSelectionOutOfRange);
        return;
    }
    const AppInfoBlock& appInfo = *m_context.appInfo;
    m_entry.SetDistanceHundredths(appInfo.recentLocationDistances[position]);
    // The whole conditionsAndUnit value is replaced by the remembered attributes.
    m_entry.Fixed().conditionsAndUnit = appInfo.recentLocationAttributes[position];
    ShowDistance();
    (appInfo.recentLocationAttributes[position] & kKmBit ? m_km : m_miles)->setChecked(true);
}

} // namespace fellstride
