/*
 * Shows one log entry for editing and writes the edits back into it. Controls are bound from a
 * template at construction. OnInitDialog then loads the entry into them; it must run before OnOK,
 * because the lists and position vectors it fills are what the store steps index. On OK, every
 * typed number is read and checked first, and only then are the entry, the caller's category
 * number and some settings written. Parallel vectors map list positions to category numbers,
 * activity numbers and equipment or event slots, because unnamed items are skipped. Picking a
 * recent location copies its distance and attributes into the entry at once.
 */
#include "dialogs/CDataEntryDlg.h"

#include "dialogs/DataEntrySheet.h"
#include "dialogs/ProgramError.h"
#include "dialogs/RecentLocations.h"
#include "model/AppInfoBlock.h"
#include "model/EntryFormat.h"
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
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace fellstride {

namespace {

// Category numbers 0 to 15 are tried; only those with a name are listed.
constexpr int kCategoryPositions = 16;
// Activities 1 to 7 are offered besides Run, which is activity 0.
constexpr int kLastEnteredActivity = 7;
// The bit in a recent location's attributes that selects kilometres.
constexpr std::uint8_t kKmBit = 0x02;

// Control texts are read as the old platform read them: a limit of n keeps at
// most n - 1 characters.
constexpr int kDistanceLimit = 20;
// With a limit of 4, each of hours, minutes and seconds takes at most three characters.
constexpr int kDurationLimit = 4;
constexpr int kNumberLimit = 5;
constexpr int kActivityLimit = 20;
constexpr int kUserFieldLimit = 6;
// The location field holds 20 characters; all of them are read back.
constexpr int kLocationChars = 20;

// The number of items taken from ConditionsText and TemperatureWordText; list position equals the
// stored value.
constexpr int kConditionsCount = 8;
constexpr int kTemperatureWordCount = 4;

// With a limit of 20 this keeps 19 characters.
QString LimitedText(const QString& text, int limit) {
    return text.left(limit - 1);
}

std::u16string LimitedText(const QLineEdit* edit, int limit) {
    return LimitedText(edit->text(), limit).toStdU16String();
}

// Zero is shown empty, matching the rule that an empty field and 0 both read back as not given.
QString IntOrEmpty(int value) {
    return value == 0 ? QString() : ToQString(IntText(value));
}

// A position the list does not have leaves its current selection as it is.
void SelectIfPresent(QComboBox* list, int position) {
    if (position >= 0 && position < list->count()) {
        list->setCurrentIndex(position);
    }
}

// Linear search. It returns -1 when the value is absent; callers either add 1 to land on "None" or
// "N/A", or clamp to 0.
int PositionOf(const std::vector<int>& values, int value) {
    for (std::size_t position = 0; position < values.size(); ++position) {
        if (values[position] == value) {
            return static_cast<int>(position);
        }
    }
    return -1;
}

} // namespace

CDataEntryDlg::CDataEntryDlg(const EntrySheetContext& context, LogEntry& entry, int& category,
                             QWidget* parent)
    : QWidget(parent), m_context(context), m_entry(entry), m_category(category) {
    BuildControls(res::DataEntryTemplate(), this);
    BindControls();
    // activated fires only when the user picks an item, so setting the entry's own location text
    // while loading does not overwrite its distance.
    connect(m_pLocation, &QComboBox::activated, this,
            [this](int position) { OnLocationSelected(position); });
}

void CDataEntryDlg::BindControls() {
    m_pCategory = FindControl<QComboBox>(this, res::kEntryCategoryId);
    m_pDate = FindControl<QDateEdit>(this, res::kEntryDateId);
    m_pLocation = FindControl<QComboBox>(this, res::kEntryLocationId);
    m_pActivity = FindControl<QComboBox>(this, res::kEntryActivityId);
    m_pDistance = FindControl<QLineEdit>(this, res::kEntryDistanceId);
    m_pMiles = FindControl<QRadioButton>(this, res::kEntryMilesId);
    m_pKm = FindControl<QRadioButton>(this, res::kEntryKmId);
    m_pHours = FindControl<QLineEdit>(this, res::kEntryHoursId);
    m_pMinutes = FindControl<QLineEdit>(this, res::kEntryMinutesId);
    m_pSeconds = FindControl<QLineEdit>(this, res::kEntrySecondsId);
    m_pConditions = FindControl<QComboBox>(this, res::kEntryConditionsId);
    m_pTemperatureWord = FindControl<QComboBox>(this, res::kEntryTemperatureWordId);
    m_pExactTemperature = FindControl<QLineEdit>(this, res::kEntryExactTemperatureId);
    m_pTemperatureScale = FindControl<QLabel>(this, res::kEntryTemperatureScaleId);
    m_pHeartRate = FindControl<QLineEdit>(this, res::kEntryHeartRateId);
    m_pWeight = FindControl<QLineEdit>(this, res::kEntryWeightId);
    m_pLbs = FindControl<QRadioButton>(this, res::kEntryLbsId);
    m_pKg = FindControl<QRadioButton>(this, res::kEntryKgId);
    m_pEvent = FindControl<QComboBox>(this, res::kEntryEventId);
    m_pEquipment = FindControl<QComboBox>(this, res::kEntryEquipmentId);
    m_pUserField = FindControl<QLineEdit>(this, res::kEntryUserFieldId);

    // The user cannot type more than is read back. A recent location is taken
    // only when picked: typing neither completes nor changes letter case.
    m_pLocation->setInsertPolicy(QComboBox::NoInsert);
    m_pLocation->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_pLocation->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The location is capped at exactly kLocationChars, unlike the other fields, which take their
    // limit minus one.
    m_pLocation->lineEdit()->setMaxLength(kLocationChars);
    m_pDistance->setMaxLength(kDistanceLimit - 1);
    for (QLineEdit* edit : {m_pHours, m_pMinutes, m_pSeconds}) {
        edit->setMaxLength(kDurationLimit - 1);
    }
    m_pHeartRate->setMaxLength(kNumberLimit - 1);
    m_pWeight->setMaxLength(kNumberLimit - 1);
    m_pUserField->setMaxLength(kUserFieldLimit - 1);
    // The entry stores years 1904 to 2159 only.
    m_pDate->setDateRange(QDate(1904, 1, 1), QDate(2159, 12, 31));
    // Today's date stays shown when the entry's date turns out invalid in LoadDate.
    m_pDate->setDate(QDate::currentDate());
}

void CDataEntryDlg::OnInitDialog() {
    // Visibility of the exact temperature is settled first, since ReadTypedNumbers later decides
    // whether to read it from that. The lists are filled before the selection steps that index
    // them.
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
    m_pLocation->lineEdit()->setTextMargins(1, 0, 1, 0);
}

void CDataEntryDlg::ShowExactTemperature() {
    int value = 0;
    // Only an entry that holds an exact temperature swaps the word list for the number field and
    // its scale label.
    if (!m_entry.GetExactTemperature(value)) {
        return;
    }
    m_pExactTemperature->setVisible(true);
    m_pTemperatureScale->setVisible(true);
    m_pTemperatureWord->setVisible(false);
    m_pTemperatureScale->setText(m_entry.IsExactTemperatureCelsius() ? QStringLiteral("°C")
                                                                     : QStringLiteral("°F"));
    // A value at or below kNoTemperatureValue leaves the field empty.
    if (value > kNoTemperatureValue) {
        m_pExactTemperature->setText(ToQString(IntText(value)));
    }
}

// Fields that are not recorded are hidden but still loaded and stored, so an
// edit keeps their values.
void CDataEntryDlg::HideUnrecordedFields() {
    const SettingsStore& settings = *m_context.settings;
    auto* userFieldLabel = FindControl<QLabel>(this, res::kEntryUserFieldLabelId);
    // For each optional field a setting of 0 hides it; its labels are cleared rather than hidden.
    if (settings.ReadSettingNumber(SettingId::UserField) == 0) {
        userFieldLabel->clear();
        m_pUserField->setVisible(false);
    } else {
        userFieldLabel->setText(ToQString(m_context.appInfo->UserFieldLabel()) +
                                QStringLiteral(":"));
    }
    if (settings.ReadSettingNumber(SettingId::HeartRate) == 0) {
        FindControl<QLabel>(this, res::kEntryHeartRateLabelId)->clear();
        FindControl<QLabel>(this, res::kEntryBpmLabelId)->clear();
        m_pHeartRate->setVisible(false);
    }
    if (settings.ReadSettingNumber(SettingId::Weight) == 0) {
        FindControl<QLabel>(this, res::kEntryWeightLabelId)->clear();
        m_pWeight->setVisible(false);
        m_pLbs->setVisible(false);
        m_pKg->setVisible(false);
    }
    if (settings.ReadSettingNumber(SettingId::Equipment) == 0) {
        FindControl<QLabel>(this, res::kEntryEquipmentLabelId)->clear();
        m_pEquipment->setVisible(false);
    }
    if (settings.ReadSettingNumber(SettingId::Event) == 0) {
        FindControl<QLabel>(this, res::kEntryEventLabelId)->clear();
        m_pEvent->setVisible(false);
    }
}

void CDataEntryDlg::FillFixedLists() {
    for (int conditions = 0; conditions < kConditionsCount; ++conditions) {
        m_pConditions->addItem(ToQString(ConditionsText(conditions)));
    }
    for (int word = 0; word < kTemperatureWordCount; ++word) {
        m_pTemperatureWord->addItem(ToQString(TemperatureWordText(word)));
    }
}

void CDataEntryDlg::FillCategories() {
    for (int number = 0; number < kCategoryPositions; ++number) {
        // Unnamed numbers are skipped, and m_categoryNumbers records which number each position
        // stands for.
        if (const std::optional<std::u16string> name = m_context.log->CategoryName(number)) {
            m_pCategory->addItem(ToQString(*name));
            m_categoryNumbers.push_back(number);
        }
    }
}

void CDataEntryDlg::FillActivities() {
    // "Run" is always position 0 and activity 0. Slots 1 to 7 with an empty name are not listed.
    m_pActivity->addItem(QStringLiteral("Run"));
    m_activities.push_back(0);
    for (int activity = 1; activity <= kLastEnteredActivity; ++activity) {
        const std::u16string name = m_context.appInfo->ActivityName(activity);
        if (!name.empty()) {
            m_pActivity->addItem(ToQString(name));
            m_activities.push_back(activity);
        }
    }
    // An entry activity that is not listed falls back to Run at position 0.
    m_pActivity->setCurrentIndex(std::max(0, PositionOf(m_activities, m_entry.GetActivity())));
}

void CDataEntryDlg::FillEquipmentAndEvents() {
    const AppInfoBlock& appInfo = *m_context.appInfo;
    // With "None" at position 0, list position p + 1 stands for m_equipmentSlots[p]; events use
    // the same offset with "N/A".
    m_pEquipment->addItem(QStringLiteral("None"));
    for (int slot = 0; slot < kEquipmentSlots; ++slot) {
        const std::u16string name = appInfo.EquipmentName(slot);
        if (!name.empty()) {
            m_pEquipment->addItem(ToQString(name));
            m_equipmentSlots.push_back(slot);
        }
    }
    m_pEvent->addItem(QStringLiteral("N/A"));
    for (int slot = 0; slot < kEventSlots; ++slot) {
        const std::u16string name = appInfo.EventName(slot);
        if (!name.empty()) {
            m_pEvent->addItem(ToQString(name));
            m_eventSlots.push_back(slot);
        }
    }
}

void CDataEntryDlg::SelectCategory() {
    // A category that is not listed gives -1, which clears the selection; on OK, m_category then
    // keeps its value.
    m_pCategory->setCurrentIndex(PositionOf(m_categoryNumbers, m_category));
}

void CDataEntryDlg::LoadDate() {
    const QDate date(m_entry.GetYear(), m_entry.GetMonth(), m_entry.GetDay());
    // For example, a stored day of 0 gives an invalid date. An error is shown and today's date
    // stays, so OK would store that shown date.
    if (!date.isValid()) {
        ShowProgramError(res::kErrorUnexpected);
        return;
    }
    m_pDate->setDate(date);
}

void CDataEntryDlg::LoadLocation() {
    // The recent names are added as items first; the entry's location is set as edit text and need
    // not be one of them.
    for (const std::u16string& name : RecentLocationNames(*m_context.appInfo)) {
        m_pLocation->addItem(ToQString(name));
    }
    m_pLocation->setEditText(ToQString(m_entry.GetLocation()));
}

void CDataEntryDlg::ShowDistance() {
    // A zero distance shows as empty, so an unchanged empty field reads back as not given.
    m_pDistance->setText(m_entry.GetDistanceHundredths() == 0
                             ? QString()
                             : ToQString(FormatEntryValue(m_entry, kValueDistance)));
    (m_entry.IsDistanceInKm() ? m_pKm : m_pMiles)->setChecked(true);
}

void CDataEntryDlg::LoadNumbers() {
    const EntryFixedPart& fixed = m_entry.Fixed();
    m_pHours->setText(IntOrEmpty(fixed.hours));
    m_pMinutes->setText(IntOrEmpty(fixed.minutes));
    m_pSeconds->setText(IntOrEmpty(fixed.seconds));
    m_pHeartRate->setText(IntOrEmpty(m_entry.GetHeartRate()));
    m_pWeight->setText(IntOrEmpty(m_entry.GetWeight()));
    (m_entry.IsWeightInKg() ? m_pKg : m_pLbs)->setChecked(true);
    m_pUserField->setText(ToQString(m_entry.GetUserField()));
}

// An id that is 0 or no longer in its list selects "None" or "N/A".
void CDataEntryDlg::SelectListItems() {
    SelectIfPresent(m_pConditions, m_entry.GetConditions());
    SelectIfPresent(m_pTemperatureWord, m_entry.GetTemperatureWord());
    // Equipment slot 3 listed at m_equipmentSlots position 1 selects list position 2.
    m_pEquipment->setCurrentIndex(PositionOf(m_equipmentSlots, m_entry.FindEquipmentIndex()) + 1);
    m_pEvent->setCurrentIndex(PositionOf(m_eventSlots, m_entry.FindEventIndex()) + 1);
}

bool CDataEntryDlg::OnOK(const QString& notes) {
    TypedNumbers numbers;
    // Either refusal returns before any store, so the entry stays as it was.
    if (!ReadTypedNumbers(numbers) ||
        !ConfirmAnsiText(this, m_pLocation->currentText() + m_pUserField->text() + notes)) {
        return false;
    }
    StoreDate();
    m_entry.SetLocation(m_pLocation->currentText().left(kLocationChars).toStdU16String());
    StoreDistanceAndDuration(numbers);
    StoreConditions(numbers.exactTemperature);
    StoreCategoryAndActivity();
    StoreEventAndEquipment();
    StoreWeight(numbers.weight);
    StoreRest(numbers.heartRate);
    // Runs last, because it takes the location, distance and conditionsAndUnit from the entry
    // after the steps above have set them.
    RememberLocation(*m_context.appInfo, m_entry.GetLocation(), m_entry.GetDistanceHundredths(),
                     m_entry.Fixed().conditionsAndUnit);
    return true;
}

// Every number is read before anything is stored, so that a refused one leaves
// the entry as it was. An empty field is "not given".
bool CDataEntryDlg::ReadTypedNumbers(TypedNumbers& numbers) {
    // The distance text is cut to 19 characters before it is read.
    const QString distance = LimitedText(m_pDistance->text(), kDistanceLimit);
    if (!distance.trimmed().isEmpty()) {
        const std::optional<double> value = ReadWholeDecimalNumber(distance.toStdU16String());
        if (!value || !CanHoldDistance(*value)) {
            return RefuseNumber(m_pDistance, QStringLiteral("Distance"),
                                QStringLiteral("The distance must be between 0 and 655.35."));
        }
        numbers.distance = *value;
    }
    const bool inKg = m_pKg->isChecked();
    // Each row holds the control, the caption and the name used in the refusal text, the allowed
    // range, a unit suffix and where the value goes. The weight range and unit follow the kg
    // button as set now, so a refusal reads, for example, "between … lbs".
    const NumberField fields[] = {
        {m_pHours, "Hours", "hours", 0, kMaxByteField, "", &numbers.hours},
        {m_pMinutes, "Minutes", "minutes", 0, kMaxByteField, "", &numbers.minutes},
        {m_pSeconds, "Seconds", "seconds", 0, kMaxByteField, "", &numbers.seconds},
        {m_pHeartRate, "Heart Rate", "heart rate", 0, kMaxByteField, "", &numbers.heartRate},
        {m_pWeight, "Weight", "weight", kMinWeight, inKg ? kMaxWeightKg : kMaxWeightLbs,
         inKg ? " kg" : " lbs", &numbers.weight},
    };
    for (const NumberField& field : fields) {
        if (!ReadNumberField(field)) {
            return false;
        }
    }
    // The temperature is read only when its field is shown, that is, only for an entry that
    // already had an exact temperature.
    if (m_pExactTemperature->isHidden()) {
        return true;
    }
    // Starting at kNoTemperatureValue means an empty field still stores an exact temperature, one
    // that shows as empty next time.
    int temperature = kNoTemperatureValue;
    if (!ReadNumberField({m_pExactTemperature, "Temperature", "temperature", kMinExactTemperature,
                          kMaxExactTemperature, "", &temperature})) {
        return false;
    }
    numbers.exactTemperature = temperature;
    return true;
}

// 0 is "not given" as much as an empty field is, below the field's minimum too.
bool CDataEntryDlg::ReadNumberField(const NumberField& field) {
    const QString text = field.edit->text();
    if (text.trimmed().isEmpty()) {
        return true;
    }
    const std::optional<long long> value = ReadWholeInteger(text.toStdU16String());
    // Text that ReadWholeInteger cannot read, such as "1.5", is refused the same way as a value
    // out of range.
    if (value && (*value == 0 || (*value >= field.min && *value <= field.max))) {
        *field.value = static_cast<int>(*value);
        return true;
    }
    return RefuseNumber(field.edit, QString::fromUtf8(field.caption),
                        QStringLiteral("The %1 must be a whole number between %2 and %3%4.")
                            .arg(QString::fromUtf8(field.name))
                            .arg(field.min)
                            .arg(field.max)
                            .arg(QString::fromUtf8(field.unit)));
}

// The entry holds hundredths in 16 bits; anything else would be stored as a
// different number without a word.
bool CDataEntryDlg::CanHoldDistance(double distance) {
    // Checked after conversion to float, the same precision SetDistance receives on storing.
    const float value = static_cast<float>(distance);
    return value >= 0.0f && value <= kMaxDistance;
}

bool CDataEntryDlg::RefuseNumber(QLineEdit* edit, const QString& caption, const QString& text) {
    // Only Ok is offered, so the answer is not needed.
    AppPrompts().Message(this, text, caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CDataEntryDlg::StoreDate() {
    // The date control's range keeps the year within what the entry stores.
    const QDate date = m_pDate->date();
    m_entry.SetDay(date.day());
    m_entry.SetMonth(date.month());
    m_entry.SetYear(date.year());
}

void CDataEntryDlg::StoreDistanceAndDuration(const TypedNumbers& numbers) {
    m_entry.SetDistance(static_cast<float>(numbers.distance));
    // The unit comes from the button as set now, whatever unit the distance was shown in.
    m_entry.SetDistanceInKm(m_pKm->isChecked());
    m_entry.SetDuration(numbers.hours, numbers.minutes, numbers.seconds);
}

// The exact temperature takes the scale set now, not the one it was entered in.
void CDataEntryDlg::StoreConditions(std::optional<int> exactTemperature) {
    // A list with no selection gives -1, and the entry's stored value is then kept.
    if (m_pConditions->currentIndex() >= 0) {
        m_entry.SetConditions(m_pConditions->currentIndex());
    }
    if (m_pTemperatureWord->currentIndex() >= 0) {
        m_entry.SetTemperatureWord(m_pTemperatureWord->currentIndex());
    }
    if (!exactTemperature) {
        m_entry.ClearExactTemperature();
        return;
    }
    const bool celsius = m_context.settings->ReadSettingNumber(SettingId::ExactTempUnits) != 0;
    m_entry.SetExactTemperature(*exactTemperature, celsius);
}

// Activities are told apart by name; with two of the same name the later slot wins.
void CDataEntryDlg::StoreCategoryAndActivity() {
    // A category that is not listed leaves m_category unchanged.
    const int position = m_pCategory->currentIndex();
    if (position >= 0 && position < static_cast<int>(m_categoryNumbers.size())) {
        m_category = m_categoryNumbers[position];
    }
    const std::u16string name =
        LimitedText(m_pActivity->currentText(), kActivityLimit).toStdU16String();
    int activity = 0;
    // The name is compared after cutting to 19 characters. Exactly "Run" gives 0 even if a slot
    // bears that name. A name that matches none of slots 1 to 7 also gives 0.
    if (name != u"Run") {
        for (int candidate = 1; candidate <= kLastEnteredActivity; ++candidate) {
            if (m_context.appInfo->ActivityName(candidate) == name) {
                activity = candidate;
            }
        }
    }
    m_entry.SetActivity(activity);
}

void CDataEntryDlg::StoreEventAndEquipment() {
    const AppInfoBlock& appInfo = *m_context.appInfo;
    const int event = m_pEvent->currentIndex();
    // Position p of at least 1 stores the id of slot m_eventSlots[p - 1]; position 0 ("N/A") or -1
    // stores 0.
    m_entry.SetEventId(event >= 1 ? appInfo.eventIds[m_eventSlots[event - 1]] : 0);
    const int equipment = m_pEquipment->currentIndex();
    m_entry.SetEquipmentId(equipment >= 1 ? appInfo.equipmentIds[m_equipmentSlots[equipment - 1]]
                                          : 0);
}

void CDataEntryDlg::StoreWeight(int weight) {
    const bool inKg = m_pKg->isChecked();
    m_entry.SetWeight(weight, inKg);
    SettingsStore& settings = *m_context.settings;
    // With automatic default weight on, the trimmed typed text, even when empty, and the unit
    // become the new default.
    if (settings.ReadSettingNumber(SettingId::DefaultWeightAuto) != 0) {
        settings.WriteSettingString(SettingId::DefaultWeight,
                                    m_pWeight->text().trimmed().toStdU16String());
        settings.WriteSettingNumber(SettingId::DefaultWeightInKg, inKg ? 1 : 0);
    }
}

void CDataEntryDlg::StoreRest(int heartRate) {
    m_entry.SetHeartRate(heartRate);
    // The user field is cut to 5 characters.
    m_entry.SetUserField(LimitedText(m_pUserField, kUserFieldLimit));
}

void CDataEntryDlg::OnLocationSelected(int position) {
    // The picked position is used directly as a recent-location slot; a position beyond the slot
    // count shows a program error and changes nothing.
    if (position < 0 || position >= kRecentLocationSlots) {
        ShowProgramError(res::kErrorSelectionOutOfRange);
        return;
    }
    const AppInfoBlock& appInfo = *m_context.appInfo;
    m_entry.SetDistanceHundredths(appInfo.recentLocationDistances[position]);
    // The attributes replace conditionsAndUnit as a whole. Only the distance and the unit buttons
    // are refreshed; the unit is then set again from kKmBit of the same attributes.
    m_entry.Fixed().conditionsAndUnit = appInfo.recentLocationAttributes[position];
    ShowDistance();
    (appInfo.recentLocationAttributes[position] & kKmBit ? m_pKm : m_pMiles)->setChecked(true);
}

} // namespace fellstride
