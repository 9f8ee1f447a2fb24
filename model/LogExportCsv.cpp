/*
 * Writes the log table as CSV: one header row, then one row per table row, each holding the cells
 * of kExportColumns in order. Most cells come from the table as the Log Screen shows them, taken
 * as its 8-bit bytes when it has them and as its text otherwise. The date, distance, conditions
 * and exact temperature are built from the row's entry instead, through IsoDateText,
 * FormatEntryValue and ExactTemperatureText.
 */
#include "model/LogExportCsv.h"

#include "model/AppInfoBlock.h"
#include "model/CsvWriter.h"
#include "model/EntryFormat.h"
#include "model/LogColumn.h"
#include "model/LogEntry.h"
#include "model/LogTable.h"
#include "model/NumberText.h"

#include <array>

namespace fellstride {

namespace {

// Most cells are the Log Screen's own; these four are written so that they
// read back whatever the settings are.
enum class Form { Shown, IsoDate, DistanceAsEntered, ConditionsWord, Temperature };

// One output column: the table column it draws on and how its cell is written.
struct ExportColumn {
    LogColumnId column;
    Form form;
};

// Conditions appears twice: once for the conditions with their temperature word, once for the
// exact temperature.
constexpr std::array kExportColumns{
    ExportColumn{LogColumnId::Date, Form::IsoDate},
    ExportColumn{LogColumnId::Category, Form::Shown},
    ExportColumn{LogColumnId::Location, Form::Shown},
    ExportColumn{LogColumnId::Activity, Form::Shown},
    ExportColumn{LogColumnId::Distance, Form::DistanceAsEntered},
    ExportColumn{LogColumnId::Duration, Form::Shown},
    ExportColumn{LogColumnId::Conditions, Form::ConditionsWord},
    ExportColumn{LogColumnId::Conditions, Form::Temperature},
    ExportColumn{LogColumnId::HeartRate, Form::Shown},
    ExportColumn{LogColumnId::Weight, Form::Shown},
    ExportColumn{LogColumnId::Equipment, Form::Shown},
    ExportColumn{LogColumnId::Event, Form::Shown},
    ExportColumn{LogColumnId::UserField, Form::Shown},
    ExportColumn{LogColumnId::Notes, Form::Shown},
    ExportColumn{LogColumnId::Pace, Form::Shown},
    ExportColumn{LogColumnId::Calories, Form::Shown},
};

// Other headers are the Log column titles, indexed by the column id's numeric value.
std::u16string Header(const ExportColumn& column, const AppInfoBlock* appInfo) {
    if (column.form == Form::Temperature) {
        return std::u16string(kExportTemperatureHeader);
    }
    if (column.column == LogColumnId::UserField) {
        // The label in parentheses is added only when the program block exists and its label is
        // non-empty.
        const std::u16string label = appInfo ? appInfo->UserFieldLabel() : std::u16string();
        return std::u16string(kExportCustomFieldHeader) +
               (label.empty() ? u"" : u" (" + label + u")");
    }
    return std::u16string(LogColumns()[static_cast<std::size_t>(column.column)].title);
}

void WriteCell(const LogTable& table, int row, const ExportColumn& column, CsvWriter& csv) {
    std::string_view bytes;
    switch (column.form) {
    case Form::IsoDate:
        csv.Field(IsoDateText(table.RowAt(row).entry));
        return;
    case Form::DistanceAsEntered: {
        // "0.00 km" too, so that the unit of an entry without a distance comes back.
        const LogEntry entry = table.RowAt(row).entry;
        csv.Field(FormatEntryValue(entry, kValueDistance) +
                  (entry.IsDistanceInKm() ? u" km" : u" miles"));
        return;
    }
    case Form::ConditionsWord: {
        const LogEntry entry = table.RowAt(row).entry;
        csv.Field(std::u16string(ConditionsText(entry.GetConditions())) + u" and " +
                  std::u16string(TemperatureWordText(entry.GetTemperatureWord())));
        return;
    }
    case Form::Temperature:
        csv.Field(ExactTemperatureText(table.RowAt(row).entry));
        return;
    case Form::Shown:
        break;
    }
    // The table's raw 8-bit bytes are written as they are when it has them; otherwise its wide
    // text is used.
    if (table.CellAnsiBytes(row, column.column, bytes)) {
        csv.AnsiField(bytes);
    } else {
        csv.Field(table.CellText(row, column.column));
    }
}

// 9 gives "09"; values of 10 or more are left as IntText gives them.
std::u16string TwoDigits(int value) {
    return (value < 10 ? u"0" : u"") + IntText(value);
}

} // namespace

std::u16string IsoDateText(const LogEntry& entry) {
    return IntText(entry.GetYear()) + u"-" + TwoDigits(entry.GetMonth()) + u"-" +
           TwoDigits(entry.GetDay());
}

std::u16string ExactTemperatureText(const LogEntry& entry) {
    int value = 0;
    if (!entry.GetExactTemperature(value)) {
        return {};
    }
    const std::u16string scale = entry.IsExactTemperatureCelsius() ? u"\u00B0C" : u"\u00B0F";
    // The sentinel gives the scale alone, for example "°C".
    return value == kNoTemperatureValue ? scale : IntText(value) + u" " + scale;
}

void WriteLogExportCsv(const LogTable& table, const AppInfoBlock* appInfo, std::ostream& out) {
    CsvWriter csv(out);
    for (const ExportColumn& column : kExportColumns) {
        csv.Field(Header(column, appInfo));
    }
    csv.EndRow();
    // Every row gets one cell per export column, so it lines up with the header row.
    for (int row = 0; row < table.RowCount(); ++row) {
        for (const ExportColumn& column : kExportColumns) {
            WriteCell(table, row, column, csv);
        }
        csv.EndRow();
    }
}

} // namespace fellstride
