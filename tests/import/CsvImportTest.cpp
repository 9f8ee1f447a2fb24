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

    for (int dateFormat : {0, 1, 2}) {
        m_prefs.dateFormat = dateFormat;
        const std::u16string notes = u"Felt good,\nline two";
        const CsvReadResult read = ReadCsvEntries(Export(entries, notes), m_appInfo, m_prefs);
        ASSERT_TRUE(read.recognised);
        EXPECT_TRUE(read.problems.empty()) << ToUtf8(read.problems[0].reason);
        ASSERT_EQ(read.entries.size(), entries.size());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            const ImportedEntry& back = read.entries[row];
            EXPECT_EQ(back.category, u"Races");
            EXPECT_EQ(back.notes, notes);
            EXPECT_EQ(back.line, 2 + 2 * static_cast<int>(row)); // each row takes two lines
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

TEST_F(CsvImportTest, NumericDatesFollowTheDateFormat) {
    const std::string text = "Date\n9/5/2003\n";
    m_prefs.dateFormat = 0;
    EXPECT_EQ(ReadCsvEntries(text, m_appInfo, m_prefs).entries.at(0).entry.GetMonth(), 9);
    m_prefs.dateFormat = 1;
    EXPECT_EQ(ReadCsvEntries(text, m_appInfo, m_prefs).entries.at(0).entry.GetMonth(), 5);
    // A month name reads the same under every format.
    EXPECT_EQ(ReadCsvEntries("Date\n\"June 15, 2004\"\n", m_appInfo, m_prefs)
                  .entries.at(0)
                  .entry.GetMonth(),
              6);
}

TEST_F(CsvImportTest, ReturnsTheNamesTheLogLacks) {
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
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.problems[i].line, expected[i].first);
        EXPECT_EQ(ToUtf8(read.problems[i].reason), ToUtf8(expected[i].second));
    }
}

} // namespace
} // namespace fellstride::import
