// The program's own export read back by Import, with the date format changed
// in between: every entry comes back as it was, into a new log, and into its
// own log every entry is already there.

#include "import/LogImport.h"
#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogEntry.h"
#include "model/LogExportCsv.h"
#include "model/LogTable.h"
#include "tests/support/TestLog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fellstride::import {
namespace {

using test::EntryValues;
using test::TestLog;

std::string ExportText(LogDocument& log, const DisplayPrefs& prefs) {
    LogTable table;
    table.Fill(log, Filters{}, &prefs);
    std::ostringstream out;
    WriteLogExportCsv(table, &log.AppInfo(), out);
    return out.str();
}

// The rows without the header, whose custom field label belongs to the log.
std::string Rows(const std::string& text) {
    return text.substr(text.find('\n') + 1);
}

class CsvRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log.AddCategory(1, u"Races");
        m_log.AppInfo().SetActivityName(4, u"Rowing");
        m_log.AppInfo().AddEquipment(u"Red shoes");
        m_log.AppInfo().AddEvent(u"Spring 10K");
        m_log.AppInfo().SetUserFieldLabel(u"Cadence");
        // Days and months both 12 or less, so that only the export's own date
        // form tells them apart.
        m_log.Add({.date = {2004, 3, 5},
                   .hundredths = 1050,
                   .km = true,
                   .minutes = 52,
                   .seconds = 7,
                   .weight = 70,
                   .kg = true,
                   .category = 1,
                   .location = u"Park, north loop",
                   .notes = u"Felt \"good\",\nline two",
                   .userField = u"172",
                   .heartRate = 151,
                   .conditions = 2,
                   .temperatureWord = 1,
                   .equipmentSlot = 0,
                   .eventSlot = 0});
        m_log.Add(
            {.date = {2004, 5, 3}, .hundredths = 620, .hours = 1, .weight = 154, .activity = 4});
        // The same workout twice on one day: both are the log's.
        m_log.Add(
            {.date = {2004, 5, 3}, .hundredths = 620, .hours = 1, .weight = 154, .activity = 4});
        m_log.Add({.date = {2004, 12, 31}, .km = true}); // no distance, in km
        AddWithTemperature({2004, 1, 2}, 72, false);
        AddWithTemperature({2004, 1, 3}, -4, false); // typed as -20 °C
        AddWithTemperature({2004, 1, 4}, 25, true);
        AddWithTemperature({2004, 1, 5}, kNoTemperatureValue, true);
    }

    void AddWithTemperature(LocalDate date, int value, bool celsius) {
        LogEntry entry(&m_prefs, &m_log.AppInfo());
        entry.SetYear(date.year);
        entry.SetMonth(date.month);
        entry.SetDay(date.day);
        entry.SetConditions(5);
        entry.SetTemperatureWord(3);
        entry.SetExactTemperature(value, celsius);
        m_log.Add(entry, u"");
    }

    std::string Write(const std::string& text) {
        const std::string path = m_dir.filePath("log.csv").toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    QTemporaryDir m_dir;
    DisplayPrefs m_prefs;
    TestLog m_log;
};

TEST_F(CsvRoundTripTest, EveryEntryComesBackWhateverTheDateFormat) {
    for (int exportFormat = 0; exportFormat < 3; ++exportFormat) {
        const int importFormat = (exportFormat + 1) % 3;
        SCOPED_TRACE(exportFormat);
        m_prefs.dateFormat = exportFormat;
        const std::string exported = ExportText(m_log.Document(), m_prefs);
        const std::string path = Write(exported);
        EXPECT_NE(exported.find("Custom Field (Cadence)"), std::string::npos);

        DisplayPrefs importPrefs = m_prefs;
        importPrefs.dateFormat = importFormat;
        TestLog fresh;
        LogImport intoFresh(fresh.Document(), importPrefs);
        const FileReport added = intoFresh.ImportFile(path);
        EXPECT_EQ(added.added, m_log.Document().RecordCount());
        EXPECT_EQ(added.refused, 0);
        EXPECT_TRUE(added.problems.empty());
        EXPECT_TRUE(added.note.IsEmpty());
        EXPECT_EQ(Rows(ExportText(fresh.Document(), m_prefs)), Rows(exported));

        LogImport intoOwn(m_log.Document(), importPrefs);
        const FileReport again = intoOwn.ImportFile(path);
        EXPECT_EQ(again.outcome, FileImport::Outcome::Duplicate);
        EXPECT_EQ(again.added, 0);
        EXPECT_EQ(again.duplicates, m_log.Document().RecordCount());
    }
}

} // namespace
} // namespace fellstride::import
