#include "import/CsvEntryReader.h"

#include "import/CsvFieldText.h"
#include "import/CsvRecords.h"
#include "model/AppInfoBlock.h"
#include "model/ColumnLayout.h"
#include "model/DisplayPrefs.h"
#include "model/LogColumn.h"

#include <optional>

namespace fellstride::import {

namespace {

std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

std::optional<LogColumnId> ColumnOfHeader(const std::u16string& header,
                                          const AppInfoBlock& appInfo) {
    // The custom field's header is its label, or empty when it has none.
    if (header == ColumnHeaderText(LogColumnId::UserField, &appInfo)) {
        return LogColumnId::UserField;
    }
    for (const LogColumn& column : LogColumns()) {
        if (column.id != LogColumnId::UserField && column.title == header) {
            return column.id;
        }
    }
    return std::nullopt;
}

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
    RowReader(const AppInfoBlock& appInfo, const DisplayPrefs& prefs)
        : m_appInfo(appInfo), m_prefs(prefs) {}

    // Empty when the field was read; else the reason.
    std::u16string ReadField(LogColumnId column, const std::u16string& text,
                             ImportedEntry& out) const {
        LogEntry& entry = out.entry;
        switch (column) {
        case LogColumnId::Date:
            return ReadDateText(text, m_prefs.dateFormat, entry) ? u"" : u"Date";
        case LogColumnId::Distance:
            return ReadDistanceText(text, entry) ? u"" : u"Distance";
        case LogColumnId::Duration:
            return ReadDurationText(text, entry) ? u"" : u"Duration";
        case LogColumnId::Conditions:
            return ReadConditionsText(text, entry) ? u"" : u"Conditions";
        case LogColumnId::Weight:
            return ReadWeightText(text, entry) ? u"" : u"Weight";
        case LogColumnId::HeartRate:
            return ReadHeartRateText(text, entry) ? u"" : u"Heartrate";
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
        const int activity = name.empty() ? 0 : m_appInfo.FindActivity(name);
        if (activity >= 0) {
            out.entry.SetActivity(activity);
        } else {
            out.missingActivity = name;
        }
    }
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
    const DisplayPrefs& m_prefs;
};

bool IsBlankRow(const CsvRow& row) {
    return row.fields.size() == 1 && row.fields[0].empty();
}

} // namespace

CsvReadResult ReadCsvEntries(std::string_view text, const AppInfoBlock& appInfo,
                             const DisplayPrefs& prefs) {
    CsvReadResult result;
    const CsvSplit split = SplitCsv(text);
    if (split.rows.empty()) {
        return result;
    }
    const CsvRow& header = split.rows.front();
    std::vector<std::optional<LogColumnId>> columns;
    bool hasDate = false;
    for (const std::u16string& title : header.fields) {
        const std::optional<LogColumnId> column = ColumnOfHeader(title, appInfo);
        columns.push_back(column);
        if (!column) {
            result.problems.push_back(
                {header.line, u"the column \"" + title + u"\" is not one of the Log Screen's"});
        } else {
            result.recognised = true;
        }
        hasDate = hasDate || column == LogColumnId::Date;
    }
    if (!result.recognised) {
        return result;
    }
    if (!hasDate) {
        result.failure = u"the CSV header has no Date column";
        return result;
    }
    const RowReader reader(appInfo, prefs);
    for (std::size_t r = 1; r < split.rows.size(); ++r) {
        const CsvRow& row = split.rows[r];
        if (IsBlankRow(row)) {
            continue;
        }
        if (row.fields.size() != columns.size()) {
            result.problems.push_back(
                {row.line, u"the row has " + Number(static_cast<int>(row.fields.size())) +
                               u" fields, the header " + Number(static_cast<int>(columns.size()))});
            continue;
        }
        ImportedEntry imported{LogEntry(&prefs, &appInfo), {}, {}, {}, {}, {}, row.line};
        std::u16string bad;
        for (std::size_t c = 0; c < columns.size() && bad.empty(); ++c) {
            if (columns[c]) {
                bad = reader.ReadField(*columns[c], row.fields[c], imported);
            }
            if (!bad.empty()) {
                bad = u"the " + bad + u" \"" + row.fields[c] + u"\" cannot be read";
            }
        }
        if (!bad.empty()) {
            result.problems.push_back({row.line, bad});
        } else {
            result.entries.push_back(std::move(imported));
        }
    }
    if (split.unterminatedQuoteLine != 0) {
        result.problems.push_back(
            {split.unterminatedQuoteLine, u"a quoted field is not closed before the end"});
    }
    return result;
}

} // namespace fellstride::import
