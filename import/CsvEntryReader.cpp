/*
 * Turns CSV text into imported entries in three stages. The header row is mapped title by title to
 * known columns, keeping an empty slot for each unknown title, and a Date column is required.
 * FindDateOrder then scans the rows once to settle whether numeric dates put the day or the month
 * first. Last, a RowReader built with that order reads each row's fields into a fresh LogEntry,
 * resolving activity, equipment and event names against the app info. Each non-blank row becomes
 * either one entry or one problem.
 */
#include "import/CsvEntryReader.h"

#include "import/CsvFieldText.h"
#include "import/CsvRecords.h"
#include "model/AppInfoBlock.h"
#include "model/ColumnLayout.h"
#include "model/DisplayPrefs.h"
#include "model/LogColumn.h"
#include "model/LogExportCsv.h"

#include <optional>

namespace fellstride::import {

namespace {

// A column the reader knows: one of the Log Screen's, or the export's own
// exact temperature.
struct ReadColumn {
    LogColumnId id;
    // Set only for the export's temperature column, which carries the Conditions id but is read by
    // ReadTemperatureText.
    bool temperature = false;
};

// The custom field is checked first, so a header equal to its current label maps there even when
// it matches a built-in title; the loop skips UserField, so no header reaches it through the loop.
// An empty label makes an empty header the custom field.
std::optional<ReadColumn> ColumnOfHeader(const std::u16string& header,
                                         const AppInfoBlock& appInfo) {
    // The custom field's header is its label, or empty when it has none; the
    // export's names it whatever the label is now.
    if (header == ColumnHeaderText(LogColumnId::UserField, &appInfo) ||
        header.starts_with(kExportCustomFieldHeader)) {
        return ReadColumn{LogColumnId::UserField};
    }
    if (header == kExportTemperatureHeader) {
        return ReadColumn{LogColumnId::Conditions, true};
    }
    for (const LogColumn& column : LogColumns()) {
        if (column.id != LogColumnId::UserField && column.title == header) {
            return ReadColumn{column.id};
        }
    }
    return std::nullopt;
}

// Answers the first slot whose name matches exactly, so duplicate names resolve to the lowest
// slot; -1 when none matches.
int FindEquipment(const std::u16string& name, const AppInfoBlock& appInfo) {
    for (int slot = 0; slot < appInfo.EquipmentCount(); ++slot) {
        if (appInfo.EquipmentName(slot) == name) {
            return slot;
        }
    }
    return -1;
}

int FindEvent(const std::u16string& name, const AppInfoBlock& appInfo) {
    for (int slot = 0; slot < appInfo.EventCount(); ++slot) {
        if (appInfo.EventName(slot) == name) {
            return slot;
        }
    }
    return -1;
}

class RowReader {
public:
    RowReader(const AppInfoBlock& appInfo, DateOrder dateOrder)
        : m_appInfo(appInfo), m_dateOrder(dateOrder) {}

    // Empty when the field was read; else the reason.
    UserText ReadField(const ReadColumn& column, const std::u16string& text,
                       ImportedEntry& out) const {
        LogEntry& entry = out.entry;
        if (column.temperature) {
            return ReadTemperatureText(text, entry);
        }
        // Each column with a parser returns a reason naming the column and the text when it fails;
        // plain text columns are stored as they are and never fail.
        switch (column.id) {
        case LogColumnId::Date:
            return ReadDateText(text, m_dateOrder, entry)
                       ? UserText()
                       : FS_TR("Import", "the Date \"%1\" cannot be read").Arg(text);
        case LogColumnId::Distance:
            return ReadDistanceText(text, entry)
                       ? UserText()
                       : FS_TR("Import", "the Distance \"%1\" cannot be read").Arg(text);
        case LogColumnId::Duration:
            return ReadDurationText(text, entry)
                       ? UserText()
                       : FS_TR("Import", "the Duration \"%1\" cannot be read").Arg(text);
        case LogColumnId::Conditions:
            return ReadConditionsText(text, entry)
                       ? UserText()
                       : FS_TR("Import", "the Conditions \"%1\" cannot be read").Arg(text);
        case LogColumnId::Weight:
            // ReadWeightText builds its own reason, which includes the range when the number falls
            // outside it.
            return ReadWeightText(text, entry);
        case LogColumnId::HeartRate:
            return ReadHeartRateText(text, entry)
                       ? UserText()
                       : FS_TR("Import", "the Heartrate \"%1\" cannot be read").Arg(text);
        case LogColumnId::Location:
            entry.SetLocation(text);
            return {};
        case LogColumnId::Notes:
            out.notes = text;
            return {};
        case LogColumnId::Category:
            out.category = text;
            return {};
        case LogColumnId::UserField:
            entry.SetUserField(text);
            return {};
        case LogColumnId::Activity:
            ReadActivity(text, out);
            return {};
        case LogColumnId::Equipment:
            ReadEquipment(text, out);
            return {};
        case LogColumnId::Event:
            ReadEvent(text, out);
            return {};
        case LogColumnId::Entry:
        case LogColumnId::Pace:
        case LogColumnId::Calories:
            break; // they follow from the rest
        }
        return {};
    }

private:
    void ReadActivity(const std::u16string& name, ImportedEntry& out) const {
        // An empty name means activity 0. A name FindActivity does not know leaves the activity
        // unset and is kept in missingActivity.
        const int activity = name.empty() ? 0 : m_appInfo.FindActivity(name);
        if (activity >= 0) {
            out.entry.SetActivity(activity);
        } else {
            out.missingActivity = name;
        }
    }
    // An empty name leaves the entry's equipment as it was. A known name is stored as the slot's
    // id from equipmentIds, not as the slot number, and an unknown one is kept in
    // missingEquipment.
    void ReadEquipment(const std::u16string& name, ImportedEntry& out) const {
        if (name.empty()) {
            return;
        }
        const int slot = FindEquipment(name, m_appInfo);
        if (slot >= 0) {
            out.entry.SetEquipmentId(m_appInfo.equipmentIds[slot]);
        } else {
            out.missingEquipment = name;
        }
    }
    // Same rules as ReadEquipment, with event names and eventIds.
    void ReadEvent(const std::u16string& name, ImportedEntry& out) const {
        if (name.empty()) {
            return;
        }
        const int slot = FindEvent(name, m_appInfo);
        if (slot >= 0) {
            out.entry.SetEventId(m_appInfo.eventIds[slot]);
        } else {
            out.missingEvent = name;
        }
    }

    const AppInfoBlock& m_appInfo;
    DateOrder m_dateOrder;
};

// An empty line splits into a single empty field; such rows are skipped without a problem.
bool IsBlankRow(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].empty();
}

UserText DateAt(const CsvRow& row, std::size_t dateColumn) {
    return FS_TR("Import", "line %1: %2").Arg(row.line).Arg(row.fields[dateColumn]);
}

// The order of numeric dates, worked out from every row: a first number above
// 12 can only be a day, a second one only a month's day. Rows that cannot
// tell follow the date format setting, and the result says so; rows that
// tell both ways make the file unreadable.
struct DateOrderFinding {
    // Kept when no row tells and no numeric date was found at all.
    DateOrder order = DateOrder::MonthFirst;
    // Set only when the order came from the date format setting.
    UserText note;
    // Non-empty when rows contradict each other; the whole file is then refused.
    UserText failure;
};

// Row 0 is the header. Rows whose field count differs from the header's are skipped, as the
// reading pass refuses them anyway. Only the first row of each kind is kept, for the message. For
// example 13/05/2003 marks day first and 05/13/2003 month first; 13/13/2003 marks neither, and
// 05/06/2003 only sets anyNumeric.
DateOrderFinding FindDateOrder(const std::vector<CsvRow>& rows, std::size_t columns,
                               std::size_t dateColumn, const DisplayPrefs& prefs) {
    const CsvRow* dayFirst = nullptr;
    const CsvRow* monthFirst = nullptr;
    bool anyNumeric = false;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].fields.size() != columns) {
            continue;
        }
        const std::optional<NumericDate> date = ReadNumericDate(rows[r].fields[dateColumn]);
        anyNumeric = anyNumeric || date.has_value();
        if (date && date->first > 12 && date->second <= 12 && dayFirst == nullptr) {
            dayFirst = &rows[r];
        }
        if (date && date->second > 12 && date->first <= 12 && monthFirst == nullptr) {
            monthFirst = &rows[r];
        }
    }
    DateOrderFinding finding;
    if (dayFirst != nullptr && monthFirst != nullptr) {
        finding.failure =
            FS_TR("Import", "some dates put the day first (%1) and others the month (%2)")
                .Arg(DateAt(*dayFirst, dateColumn))
                .Arg(DateAt(*monthFirst, dateColumn));
    } else if (dayFirst != nullptr || monthFirst != nullptr) {
        finding.order = dayFirst != nullptr ? DateOrder::DayFirst : DateOrder::MonthFirst;
    } else if (anyNumeric) {
        // The setting decides only here; with no numeric date at all the order stays month first
        // and no note is given.
        finding.order = prefs.dateFormat == 1 ? DateOrder::DayFirst : DateOrder::MonthFirst;
        finding.note = finding.order == DateOrder::DayFirst
                           ? FS_TR("Import", "dates that read either way were taken day first, "
                                             "as the date format setting is")
                           : FS_TR("Import", "dates that read either way were taken month "
                                             "first, as the date format setting is");
    }
    return finding;
}

} // namespace

CsvReadResult ReadCsvEntries(std::string_view text, const AppInfoBlock& appInfo,
                             const DisplayPrefs& prefs) {
    CsvReadResult result;
    const CsvSplit split = SplitCsv(text);
    // Empty text gives an unrecognised result with no problems.
    if (split.rows.empty()) {
        return result;
    }
    const CsvRow& header = split.rows.front();
    std::vector<std::optional<ReadColumn>> columns;
    std::optional<std::size_t> dateColumn;
    bool hasConditions = false;
    // Every title pushes a slot, recognised or not, so columns[c] always describes field c of a
    // row.
    for (const std::u16string& title : header.fields) {
        const std::optional<ReadColumn> column = ColumnOfHeader(title, appInfo);
        if (!column) {
            result.problems.push_back(
                {header.line,
                 FS_TR("Import", "the column \"%1\" is not one of the Log Screen's").Arg(title)});
        } else {
            result.recognised = true;
            // Only the first Date column decides the date order; a later one is still read in each
            // row and overwrites the date when it parses.
            if (column->id == LogColumnId::Date && !dateColumn) {
                dateColumn = columns.size();
            }
            // The export's temperature column carries the Conditions id, so it counts as a
            // conditions column even on its own.
            hasConditions = hasConditions || column->id == LogColumnId::Conditions;
        }
        columns.push_back(column);
    }
    // Recognised stays false, and only the header problems are returned.
    if (!result.recognised) {
        return result;
    }
    if (!dateColumn) {
        result.failure = FS_TR("Import", "the CSV header has no Date column");
        return result;
    }
    const DateOrderFinding dates = FindDateOrder(split.rows, columns.size(), *dateColumn, prefs);
    if (!dates.failure.IsEmpty()) {
        result.failure = dates.failure;
        return result;
    }
    result.note = dates.note;
    const RowReader reader(appInfo, dates.order);
    // Reading starts below the header; each non-blank row adds either one entry, or one problem
    // and one refused row.
    for (std::size_t r = 1; r < split.rows.size(); ++r) {
        const CsvRow& row = split.rows[r];
        if (IsBlankRow(row)) {
            continue;
        }
        if (row.fields.size() != columns.size()) {
            result.problems.push_back(
                {row.line, FS_TR("Import", "the row has %1 fields, the header %2")
                               .Arg(static_cast<long long>(row.fields.size()))
                               .Arg(static_cast<long long>(columns.size()))});
            ++result.refusedRows;
            continue;
        }
        // The entry points at prefs and appInfo, and the row's line number is stored with it.
        ImportedEntry imported{LogEntry(&prefs, &appInfo), {}, {}, {}, {}, {}, row.line};
        if (!hasConditions) {
            // The weather nobody recorded stays without a temperature.
            imported.entry.SetExactTemperature(kNoTemperatureValue, false);
        }
        UserText bad;
        // The export's temperature comes after its conditions, which would clear it.
        for (const bool temperaturePass : {false, true}) {
            for (std::size_t c = 0; c < columns.size() && bad.IsEmpty(); ++c) {
                if (columns[c] && columns[c]->temperature == temperaturePass) {
                    bad = reader.ReadField(*columns[c], row.fields[c], imported);
                }
            }
        }
        if (!bad.IsEmpty()) {
            result.problems.push_back({row.line, std::move(bad)});
            ++result.refusedRows;
        } else {
            result.entries.push_back(std::move(imported));
        }
    }
    // An unclosed quote counts as one more refused row; entries already read stay in the result.
    if (split.unterminatedQuoteLine != 0) {
        result.problems.push_back({split.unterminatedQuoteLine,
                                   FS_TR("Import", "a quoted field is not closed before the end")});
        ++result.refusedRows;
    }
    return result;
}

} // namespace fellstride::import
