// The Log Screen's CSV read back: every column's text, the three date
// formats, and headers and rows it cannot read, by line.

#include "import/CsvEntryReader.h"
#include "model/AppInfoBlock.h"
#include "model/ColumnLayout.h"
#include "model/DisplayPrefs.h"
#include "model/EntryFormat.h"
#include "model/LogColumn.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace fellstride::import {
namespace {

// Quotes a field only if it holds a comma, a quote, CR or LF, and doubles any quote inside. For
// example, Park, "north" loop becomes "Park, ""north"" loop".
std::string CsvField(const std::u16string& text) {
    const std::string utf8 = ToUtf8(text);
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        return utf8;
    }
    std::string quoted = "\"";
    for (char c : utf8) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// The fixture gives the log a user field label, one equipment and one event, so the entry's
// equipment, event and user field have names to write and read back.
class CsvImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_appInfo.SetUserFieldLabel(u"Shoe");
        m_appInfo.AddEquipment(u"Trail shoes");
        m_appInfo.AddEvent(u"Marathon");
    }

    LogEntry NewEntry() {
        LogEntry entry(&m_prefs, &m_appInfo);
        entry.InitNewEntry(2003, 9, 5, true);
        return entry;
    }

    // The CSV the export writes for these entries, every column shown.
    std::string Export(const std::vector<LogEntry>& entries, const std::u16string& notes) {
        // Writes the header line and then one line per entry. Every field after the Entry column
        // is preceded by a comma.
        std::string text;
        for (const LogColumn& column : LogColumns()) {
            text += (column.id != LogColumnId::Entry ? "," : "") +
                    CsvField(ColumnHeaderText(column.id, &m_appInfo));
        }
        text += "\n";
        for (std::size_t row = 0; row < entries.size(); ++row) {
            for (const LogColumn& column : LogColumns()) {
                text += (column.id != LogColumnId::Entry ? "," : "") +
                        CsvField(FormatColumnText(entries[row], static_cast<int>(row), u"Races",
                                                  notes, column.id));
            }
            text += "\n";
        }
        return text;
    }

    AppInfoBlock m_appInfo = MakeDefaultAppInfo();
    DisplayPrefs m_prefs;
};

TEST_F(CsvImportTest, ReadsBackEveryColumnItWrote) {
    // Entry 0 sets every optional field. Entry 1 takes the highest values: 65535 hundredths,
    // 255:59:59 and an exact −17. Entry 2 has an exact temperature with no value.
    std::vector<LogEntry> entries(3, NewEntry());
    entries[0].SetDistanceInKm(true);
    entries[0].SetDistanceHundredths(1005);
    entries[0].SetDuration(1, 2, 5);
    entries[0].SetLocation(u"Park, \"north\" loop");
    entries[0].SetActivity(2);
    entries[0].SetConditions(2);
    entries[0].SetTemperatureWord(3);
    entries[0].SetHeartRate(150);
    entries[0].SetWeight(70, true);
    entries[0].SetEquipmentId(m_appInfo.equipmentIds[0]);
    entries[0].SetEventId(m_appInfo.eventIds[0]);
    entries[0].SetUserField(u"Nike");
    entries[1].SetDistanceHundredths(65535);
    entries[1].SetDuration(255, 59, 59);
    entries[1].SetExactTemperature(-17, true);
    entries[1].SetActivity(3);
    entries[2].SetExactTemperature(kNoTemperatureValue, false);

    // Each date format is exported and read back under that same setting.
    for (int dateFormat : {0, 1, 2}) {
        m_prefs.dateFormat = dateFormat;
        const std::u16string notes = u"Felt good,\nline two";
        const CsvReadResult read = ReadCsvEntries(Export(entries, notes), m_appInfo, m_prefs);
        ASSERT_TRUE(read.recognised);
        // The message is built only when the expectation fails, that is, only when problems has at
        // least one item.
        EXPECT_TRUE(read.problems.empty()) << ToUtf8(read.problems[0].reason.English());
        ASSERT_EQ(read.entries.size(), entries.size());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const ImportedEntry& back = read.entries[row];
            EXPECT_EQ(back.category, u"Races");
            EXPECT_EQ(back.notes, notes);
            EXPECT_EQ(back.line, 2 + 2 * static_cast<int>(row)); // each row takes two lines
            // The round trip is judged by each column's displayed text, not by the entry's raw
            // fields.
            for (const LogColumn& column : LogColumns()) {
                EXPECT_EQ(ToUtf8(FormatColumnText(back.entry, static_cast<int>(row), u"Races",
                                                  notes, column.id)),
                          ToUtf8(FormatColumnText(entries[row], static_cast<int>(row), u"Races",
                                                  notes, column.id)))
                    << "row " << row << " column " << static_cast<int>(column.id) << " format "
                    << dateFormat;
            }
        }
    }
}

// The order of numeric dates comes from every row; the setting decides only
// where no row can, and the result says so; rows that disagree refuse the file.
TEST_F(CsvImportTest, NumericDatesTakeTheOrderTheirRowsShow) {
    struct Case {
        std::string dates;
        int dateFormat;
        std::vector<int> months;
        std::u16string note;
        std::u16string failure;
    };
    const std::u16string monthFirst =
        u"dates that read either way were taken month first, as the date format setting is";
    const Case cases[] = {
        {"9/5/2003\n", 0, {9}, monthFirst, u""},
        {"9/5/2003\n",
         1,
         {5},
         u"dates that read either way were taken day first, as the date format setting is",
         u""},
        {"9/5/2003\n25/5/2003\n", 0, {5, 5}, u"", u""},
        {"9/5/2003\n5/25/2003\n", 1, {9, 5}, u"", u""},
        {"25/5/2003\n5/25/2003\n",
         0,
         {},
         u"",
         u"some dates put the day first (line 2: 25/5/2003) and others the month (line 3: "
         u"5/25/2003)"},
        // ISO and month names read the same under every format.
        {"2003-09-05\n\"June 15, 2004\"\n", 1, {9, 6}, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dates);
        m_prefs.dateFormat = c.dateFormat;
        const CsvReadResult read = ReadCsvEntries("Date\n" + c.dates, m_appInfo, m_prefs);
        EXPECT_EQ(ToUtf8(read.failure.English()), ToUtf8(c.failure));
        EXPECT_EQ(ToUtf8(read.note.English()), ToUtf8(c.note));
        std::vector<int> months;
        for (const ImportedEntry& entry : read.entries) {
            months.push_back(entry.entry.GetMonth());
        }
        EXPECT_EQ(months, c.months);
    }
}

// Weights and temperatures an entry cannot hold as written are refused with
// the range, never stored as another value.
TEST_F(CsvImportTest, WeightsAndTemperaturesOutsideTheirRangeAreRefused) {
    struct Case {
        std::string weight;
        std::string temperature;
        std::u16string problem; // empty: read
        int storedWeight;
        int storedTemperature;
        bool celsius;
    };
    // 274 lbs and 275 kg are the top of each range and are read. −20 °C is kept as −20 × 9/5 + 32
    // = −4 °F. A degree sign with no number gives an exact temperature with no value, in Celsius.
    const Case cases[] = {
        {"274 lbs",
         "72 \xC2\xB0"
         "F",
         u"", 274, 72, false},
        {"275 kg",
         "25 \xC2\xB0"
         "C",
         u"", 275, 25, true},
        {"500 lbs", "", u"the Weight \"500 lbs\" is outside what an entry holds (21 to 274 lbs)", 0,
         0, false},
        {"276 kg", "", u"the Weight \"276 kg\" is outside what an entry holds (21 to 275 kg)", 0, 0,
         false},
        // Colder Celsius than a record holds is kept as Fahrenheit.
        {"Unknown",
         "-20 \xC2\xB0"
         "C",
         u"", 0, -4, false},
        {"Unknown",
         "-28 \xC2\xB0"
         "C",
         u"the temperature \"-28 \u00B0C\" is outside what an entry holds (-27 to 109 \u00B0C)", 0,
         0, false},
        {"Unknown",
         "110 \xC2\xB0"
         "F",
         u"the temperature \"110 \u00B0F\" is outside what an entry holds (-17 to 109 \u00B0F)", 0,
         0, false},
        {"Unknown",
         "\xC2\xB0"
         "C",
         u"", 0, kNoTemperatureValue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight + " " + c.temperature);
        // 9/15/2003 reads only month first, so the date cannot fail under any format setting.
        const CsvReadResult read = ReadCsvEntries("Date,Weight,Temperature\n9/15/2003," + c.weight +
                                                      "," + c.temperature + "\n",
                                                  m_appInfo, m_prefs);
        if (!c.problem.empty()) {
            ASSERT_EQ(read.problems.size(), 1u);
            EXPECT_EQ(ToUtf8(read.problems[0].reason.English()), ToUtf8(c.problem));
            // The single row is the one refused.
            EXPECT_EQ(read.refusedRows, 1);
            continue;
        }
        ASSERT_EQ(read.entries.size(), 1u);
        const LogEntry& entry = read.entries[0].entry;
        EXPECT_EQ(entry.GetWeight(), c.storedWeight);
        int temperature = 0;
        // GetExactTemperature reports whether a temperature is held; an empty field must give
        // none.
        EXPECT_EQ(entry.GetExactTemperature(temperature), !c.temperature.empty());
        if (!c.temperature.empty()) {
            EXPECT_EQ(temperature, c.storedTemperature);
            EXPECT_EQ(entry.IsExactTemperatureCelsius(), c.celsius);
        }
    }
}

TEST_F(CsvImportTest, ReturnsTheNamesTheLogLacks) {
    // Rowing, Road shoes and 10K are not in the log, so their names come back in the missing
    // fields and the entry keeps activity 0 and equipment 0. The category name is returned as
    // written.
    const CsvReadResult read = ReadCsvEntries(
        "Date,Activity,Equipment,Event,Category\n9/5/2003,Rowing,Road shoes,10K,Training\n",
        m_appInfo, m_prefs);
    ASSERT_EQ(read.entries.size(), 1u);
    const ImportedEntry& entry = read.entries[0];
    EXPECT_EQ(entry.missingActivity, u"Rowing");
    EXPECT_EQ(entry.missingEquipment, u"Road shoes");
    EXPECT_EQ(entry.missingEvent, u"10K");
    EXPECT_EQ(entry.category, u"Training");
    EXPECT_EQ(entry.entry.GetActivity(), 0);
    EXPECT_EQ(entry.entry.GetEquipmentId(), 0);
}

TEST_F(CsvImportTest, ReportsHeadersAndRowsByLine) {
    const std::string text = "Date,Distance,Speed,Duration,Conditions,Weight,Heartrate\n"
                             "9/5/2003,3 km,x,20:00,Clear and Warm,70 kg,150 bpm\n"
                             "2/30/2003,3 km,x,20:00,Clear and Warm,70 kg,150 bpm\n"
                             "9/5/2003,3 furlongs,x,20:00,Clear and Warm,70 kg,150 bpm\n"
                             "9/5/2003,655.36 km,x,20:00,Clear and Warm,70 kg,150 bpm\n"
                             "9/5/2003,3 km,x,20:60,Clear and Warm,70 kg,150 bpm\n"
                             "9/5/2003,3 km,x,20:00,Sunny and Warm,70 kg,150 bpm\n"
                             "9/5/2003,3 km,x,20:00,Clear and Warm,70 stone,150 bpm\n"
                             "9/5/2003,3 km,x,20:00,Clear and Warm,70 kg,300 bpm\n"
                             "9/5/2003,3 km\n"
                             "\n"
                             "9/6/2003,5 km,x,25:00,Clear and 12 \xC2\xB0"
                             "C,Unknown,Unknown\n"
                             "9/7/2003,\"unclosed\n";
    const CsvReadResult read = ReadCsvEntries(text, m_appInfo, m_prefs);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].line, 12);
    const std::vector<std::pair<int, std::u16string>> expected = {
        {1, u"the column \"Speed\" is not one of the Log Screen's"},
        {3, u"the Date \"2/30/2003\" cannot be read"},
        {4, u"the Distance \"3 furlongs\" cannot be read"},
        {5, u"the Distance \"655.36 km\" cannot be read"},
        {6, u"the Duration \"20:60\" cannot be read"},
        {7, u"the Conditions \"Sunny and Warm\" cannot be read"},
        {8, u"the Weight \"70 stone\" cannot be read"},
        {9, u"the Heartrate \"300 bpm\" cannot be read"},
        {10, u"the row has 2 fields, the header 7"},
        {13, u"a quoted field is not closed before the end"},
    };
    ASSERT_EQ(read.problems.size(), expected.size());
    EXPECT_EQ(read.refusedRows, 9); // every problem but the header's
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.problems[i].line, expected[i].first);
        EXPECT_EQ(ToUtf8(read.problems[i].reason.English()), ToUtf8(expected[i].second));
    }
}

} // namespace
} // namespace fellstride::import
