#pragma once

// Every text that shows a value of a log entry. Numbers always use "." as the
// decimal point; a missing display snapshot or program block leaves the texts
// that need them empty.

#include <string>
#include <string_view>

namespace fellstride {

class LogEntry;
struct LocalDate;
enum class LogColumnId : int;

// Kinds of FormatEntryValue.
enum EntryValueKind : int {
    kValueDate = 0,
    kValueDistance = 1, // as entered
    kValueDuration = 2,
    kValueMiles = 3,
    kValueKm = 4,
    kValueCalories = 6,
};

// Kinds of FormatEntryField.
enum EntryFieldKind : int {
    kFieldDistance = 0,
    kFieldDuration = 1,
    kFieldLocation = 2,
    kFieldConditions = 3,
    kFieldPace = 4,
    kFieldHeartRate = 5,
    kFieldActivity = 6,
    kFieldWeight = 7,
    kFieldCalories = 8,
    kFieldEvent = 9,
    kFieldEquipment = 10,
};

// Any other kind gives empty text.
std::u16string FormatEntryValue(const LogEntry& entry, int kind);
std::u16string FormatEntryField(const LogEntry& entry, int kind);
// The text of one Log Screen column. The caller resolves the category name
// (empty when the record's category does not exist) and passes the notes
// decoded with the entry.
std::u16string FormatColumnText(const LogEntry& entry, int recordIndex,
                                std::u16string_view categoryName, std::u16string_view notes,
                                LogColumnId columnId);

// The date in the snapshot's date format (month/day/year without one). A month
// outside 1-12 in the month-name format falls back to month/day/year.
std::u16string FormatEntryDate(const LogEntry& entry);
// A date in the date format 0-2 of the display snapshot (DisplayPrefs), as
// FormatEntryDate writes an entry's; empty for another format.
std::u16string FormatDate(const LocalDate& date, int dateFormat);
// Distance with its unit, in the Log Screen's distance units; "Unknown" for none.
std::u16string FormatDistance(const LogEntry& entry);
// Pace ("05:00/km") or speed ("12kph") by the activity's choice, or "N/A".
std::u16string FormatPace(const LogEntry& entry);
// Seconds per distance unit of the Log Screen; -1 without a display snapshot.
float GetPaceSeconds(const LogEntry& entry);

// The fixed word lists; empty text outside them.
std::u16string_view ConditionsText(int conditions);
std::u16string_view TemperatureWordText(int word);
// "Jan" to "Dec" (with "June", "July" and "Sept") for 1-12; empty otherwise.
std::u16string_view MonthAbbreviation(int month);

} // namespace fellstride
