#pragma once

// The program's own CSV export: every field of every row of the table, in
// texts that read back the same whatever the settings are. Dates are ISO 8601
// (2003-09-05), distances as entered with their unit, the conditions with
// their temperature word and the exact temperature in its own column; the
// custom field's column is "Custom Field" followed by its label. Pace and
// Calories follow for a spreadsheet's sake and are not read back.

#include <iosfwd>
#include <string>
#include <string_view>

namespace fellstride {

class LogEntry;
class LogTable;
struct AppInfoBlock;

// The headers only this form has.
inline constexpr std::u16string_view kExportTemperatureHeader = u"Temperature";
inline constexpr std::u16string_view kExportCustomFieldHeader = u"Custom Field";

void WriteLogExportCsv(const LogTable& table, const AppInfoBlock* appInfo, std::ostream& out);

// "2003-09-05".
std::u16string IsoDateText(const LogEntry& entry);
// "72 °F"; the scale alone for a temperature recorded without a value; empty
// when none is recorded.
std::u16string ExactTemperatureText(const LogEntry& entry);

} // namespace fellstride
