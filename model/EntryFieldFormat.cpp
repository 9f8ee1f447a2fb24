// Fields of the entry views and the columns of the Log Screen.

#include "EntryFormat.h"

#include "AppInfoBlock.h"
#include "LogColumn.h"
#include "LogEntry.h"
#include "NumberText.h"
#include "platform/core/UserText.h"

namespace fellstride {
namespace {

std::u16string ActivityText(const LogEntry& entry) {
    // Without the program block, the activity, equipment and event texts are empty rather than
    // looked up.
    const AppInfoBlock* appInfo = entry.AppInfo();
    return appInfo ? appInfo->ActivityName(entry.GetActivity()) : std::u16string();
}

std::u16string EquipmentText(const LogEntry& entry) {
    const AppInfoBlock* appInfo = entry.AppInfo();
    return appInfo ? appInfo->EquipmentName(entry.FindEquipmentIndex()) : std::u16string();
}

std::u16string EventText(const LogEntry& entry) {
    const AppInfoBlock* appInfo = entry.AppInfo();
    return appInfo ? appInfo->EventName(entry.FindEventIndex()) : std::u16string();
}

std::u16string HeartRateText(const LogEntry& entry) {
    const int rate = entry.GetHeartRate();
    // A heart rate of 0 means none recorded and shows as Unknown.
    return rate == 0 ? std::u16string(FS_TR_U16("EntryWords", "Unknown")) : IntText(rate) + u" bpm";
}

std::u16string WeightText(const LogEntry& entry) {
    const int weight = entry.GetWeight();
    if (weight == 0) {
        return FS_TR_U16("EntryWords", "Unknown");
    }
    // 0 means no weight. Otherwise the unit follows the entry's own kg flag, not the display
    // settings.
    return IntText(weight) + (entry.IsWeightInKg() ? u" kg" : u" lbs");
}

std::u16string ConditionsWithWord(const LogEntry& entry) {
    // The conditions word and the temperature word joined by a comma, e.g. "Clear, Warm"; an index
    // outside either list leaves that part empty.
    return std::u16string(ConditionsText(entry.GetConditions())) + u", " +
           std::u16string(TemperatureWordText(entry.GetTemperatureWord()));
}

// "Clear and 72 °F" with an exact temperature, else "Clear and Warm"; only
// "Clear" for a temperature recorded without a value.
std::u16string ConditionsWithTemperature(const LogEntry& entry) {
    std::u16string text = std::u16string(ConditionsText(entry.GetConditions()));
    int temperature = 0;
    // The first call only detects an exact temperature stored without a value. The second, reached
    // once that case has returned, decides between the number and the word.
    if (entry.GetExactTemperature(temperature) && temperature == kNoTemperatureValue) {
        return text;
    }
    text += u" and ";
    if (entry.GetExactTemperature(temperature)) {
        return text + IntText(temperature) + u" " +
               (entry.IsExactTemperatureCelsius() ? u"\u00B0C" : u"\u00B0F");
    }
    return text + std::u16string(TemperatureWordText(entry.GetTemperatureWord()));
}

} // namespace

std::u16string FormatEntryField(const LogEntry& entry, int kind) {
    // Any kind outside EntryFieldKind gives empty text. Duration and calories go through
    // FormatEntryValue, so fields and columns share one format.
    switch (kind) {
    case kFieldDistance:
        return FormatDistance(entry);
    case kFieldDuration:
        return FormatEntryValue(entry, kValueDuration);
    case kFieldLocation:
        return entry.GetLocation();
    case kFieldConditions:
        return ConditionsWithWord(entry);
    case kFieldPace:
        return FormatPace(entry);
    case kFieldHeartRate:
        return HeartRateText(entry);
    case kFieldActivity:
        return ActivityText(entry);
    case kFieldWeight:
        return WeightText(entry);
    case kFieldCalories:
        return FormatEntryValue(entry, kValueCalories);
    case kFieldEvent:
        return EventText(entry);
    case kFieldEquipment:
        return EquipmentText(entry);
    default:
        return {};
    }
}

std::u16string FormatColumnText(const LogEntry& entry, int recordIndex,
                                std::u16string_view categoryName, std::u16string_view notes,
                                LogColumnId columnId) {
    switch (columnId) {
    case LogColumnId::Entry:
        // Widened before adding one so the largest int record index cannot overflow; record 0
        // shows as 1.
        return IntText(static_cast<long long>(recordIndex) + 1);
    case LogColumnId::Date:
        return FormatEntryValue(entry, kValueDate);
    case LogColumnId::Location:
        return FormatEntryField(entry, kFieldLocation);
    case LogColumnId::Distance:
        return FormatEntryField(entry, kFieldDistance);
    case LogColumnId::Duration:
        return FormatEntryField(entry, kFieldDuration);
    case LogColumnId::Activity:
        return ActivityText(entry);
    case LogColumnId::Notes:
        // Notes and category name come from the caller rather than from the entry itself.
        return std::u16string(notes);
    case LogColumnId::Category:
        return std::u16string(categoryName);
    case LogColumnId::Conditions:
        // This column uses the temperature form ("Clear and 72 °F"), while kFieldConditions uses
        // the comma-joined word form.
        return ConditionsWithTemperature(entry);
    case LogColumnId::Equipment:
        return FormatEntryField(entry, kFieldEquipment);
    case LogColumnId::Event:
        return FormatEntryField(entry, kFieldEvent);
    case LogColumnId::Pace:
        return FormatEntryField(entry, kFieldPace);
    case LogColumnId::Weight:
        return FormatEntryField(entry, kFieldWeight);
    case LogColumnId::HeartRate:
        return FormatEntryField(entry, kFieldHeartRate);
    case LogColumnId::UserField:
        return entry.GetUserField();
    case LogColumnId::Calories:
        return FormatEntryValue(entry, kValueCalories);
    default:
        return {};
    }
}

} // namespace fellstride
