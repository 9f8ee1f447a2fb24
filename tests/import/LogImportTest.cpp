// Adding an import to the log: the names a row needs are added to the log's
// lists while they have room; a row that would need more adds nothing.

#include "import/LogImport.h"
#include "model/DisplayPrefs.h"
#include "tests/support/TestLog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace fellstride::import {
namespace {

// QTemporaryDir makes its folder when the fixture is built and deletes it with the fixture, so
// each test writes into a fresh one.
class LogImportTest : public ::testing::Test {
protected:
    // Always the same file, truncated, so each call replaces the text the previous call wrote.
    std::string WriteCsv(const std::string& text) {
        const std::string path = m_dir.filePath("rows.csv").toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    FileReport Import(const std::string& rows) {
        LogImport session(m_log.Document(), m_prefs);
        return session.ImportFile(WriteCsv("Date,Distance,Duration,Category,Activity,Equipment,"
                                           "Event\n" +
                                           rows));
    }

    QTemporaryDir m_dir;
    fellstride::test::TestLog m_log;
    DisplayPrefs m_prefs;
};

// The two rows differ only in distance, 10 against 11 km, so both are added, yet each name enters
// its list once. Rowing takes slot 4, the first after the four named default activities, and Hills
// takes category position 1.
TEST_F(LogImportTest, AddsTheNamesARowNeeds) {
    const FileReport report = Import("9/1/2003,10 km,50:00,Hills,Rowing,Red shoes,Spring 10K\n"
                                     "9/2/2003,11 km,50:00,Hills,Rowing,Red shoes,Spring 10K\n");
    EXPECT_EQ(report.added, 2);
    EXPECT_TRUE(report.problems.empty());
    const AppInfoBlock& appInfo = m_log.AppInfo();
    EXPECT_EQ(appInfo.ActivityName(4), u"Rowing");
    EXPECT_EQ(appInfo.EquipmentCount(), 1);
    EXPECT_EQ(appInfo.EventCount(), 1);
    EXPECT_EQ(m_log.Document().CategoryName(1), u"Hills");

    // A draft whose entry is tied to the test's prefs and app info, with empty text and category
    // 0, for ReadEntry to fill in.
    EntryDraft draft{LogEntry(&m_prefs, &appInfo), u"", 0};
    ASSERT_TRUE(m_log.Document().ReadEntry(1, draft).Ok());
    EXPECT_EQ(draft.category, 1);
    EXPECT_EQ(draft.entry.GetActivity(), 4);
    EXPECT_EQ(draft.entry.FindEquipmentIndex(), 0);
    EXPECT_EQ(draft.entry.FindEventIndex(), 0);
}

// Fills the event list, every activity slot from 4 up and category positions 1 to 15, so each name
// in the cases finds its list without room. The one-letter suffixes keep the names distinct.
TEST_F(LogImportTest, ARowPastAListsLimitAddsNothing) {
    for (int i = 0; i < kEventSlots; ++i) {
        m_log.AppInfo().AddEvent(u"Race " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    for (int activity = 4; activity < kActivityCount; ++activity) {
        m_log.AppInfo().SetActivityName(
            activity, u"Sport " + std::u16string(1, static_cast<char16_t>(u'0' + activity)));
    }
    for (int position = 1; position < 16; ++position) {
        m_log.AddCategory(position,
                          u"Cat " + std::u16string(1, static_cast<char16_t>(u'A' + position)));
    }
    struct Case {
        std::string row;
        std::u16string reason;
    };
    const Case cases[] = {
        {"9/1/2003,1 km,5:00,,,,Spring 10K",
         u"the event list is full, so \"Spring 10K\" cannot be added"},
        {"9/1/2003,1 km,5:00,,Rowing,,",
         u"the activity list is full, so \"Rowing\" cannot be added"},
        {"9/1/2003,1 km,5:00,Hills,,,",
         u"The category \"Hills\" could not be added: a log holds at most 16 categories."},
        {"9/1/2003,1 km,5:00,,,A much too long shoe name,",
         u"the equipment name \"A much too long shoe name\" is longer than 15 characters"},
    };
    for (const Case& c : cases) {
        const FileReport report = Import(c.row + "\n9/9/2003,2 km,9:00,,,,\n");
        EXPECT_EQ(report.added + report.duplicates, 1) << c.row;
        ASSERT_EQ(report.problems.size(), 1u) << c.row;
        EXPECT_EQ(report.problems[0].line, 2);
        EXPECT_EQ(report.problems[0].reason.English(), c.reason);
    }
    // The too long equipment name was refused rather than cut, so the list stays empty.
    EXPECT_EQ(m_log.AppInfo().EquipmentCount(), 0);
    // One entry: the second row of each file is the same workout.
    EXPECT_EQ(m_log.Document().RecordCount(), 1);

    // A file none of whose rows can be added could not be read.
    const FileReport nothing = Import("9/1/2003,1 km,5:00,,,,Spring 10K\n");
    EXPECT_EQ(nothing.outcome, FileImport::Outcome::Unreadable);
    EXPECT_EQ(nothing.reason.English(),
              u"the event list is full, so \"Spring 10K\" cannot be added");
}

// Wraps text as UserText::Plain so reports can carry fixed English texts.
UserText Plain(std::u16string_view text) {
    return UserText::Plain(std::u16string(text));
}

// Builds a report holding only a name, an outcome and two counts; tests set the texts they need
// afterwards.
FileReport Report(std::u16string_view name, FileImport::Outcome outcome, int added,
                  int duplicates) {
    FileReport report;
    report.fileName = name;
    report.outcome = outcome;
    report.added = added;
    report.duplicates = duplicates;
    return report;
}

// Totals add over files: 12 and 0 imported with 2 and 1 duplicates give 12 and 3. The damaged file
// adds 1 for 13 and is named as read in part. The CSV adds 4 for 16 and reports its 2 refused rows
// and its note. One entry takes the singular.
TEST_F(LogImportTest, SummaryCountsEntriesAndNamesUnreadableFiles) {
    using enum FileImport::Outcome;
    const FileReport imported = Report(u"a.gpx", Imported, 12, 2);
    const FileReport duplicate = Report(u"b.tcx", Duplicate, 0, 1);
    FileReport broken = Report(u"run.fit", Unreadable, 0, 0);
    broken.reason = Plain(u"the file is cut short");
    FileReport damaged = Report(u"ride.fit", Imported, 1, 0);
    damaged.damage = Plain(u"the file's end is damaged");
    FileReport csv = Report(u"old.csv", Imported, 4, 0);
    csv.problems = {{3, Plain(u"bad")}, {7, Plain(u"bad")}};
    csv.refused = 2;
    csv.note = Plain(u"dates that read either way were taken month first");
    EXPECT_EQ(ImportSummary({imported, duplicate, broken}).English(),
              u"12 imported, 3 already in the log, 1 could not be read: run.fit (the file is cut "
              u"short)");
    EXPECT_EQ(FileReportLine(imported).English(),
              u"a.gpx: imported 12 entries, 2 already in the log");
    EXPECT_EQ(FileReportLine(duplicate).English(), u"b.tcx: duplicate");
    EXPECT_EQ(FileReportLine(broken).English(), u"run.fit: unreadable: the file is cut short");
    // A file read in part says what was left out.
    EXPECT_EQ(FileReportLine(damaged).English(),
              u"ride.fit: imported 1 entry (the file's end is damaged)");
    EXPECT_EQ(ImportSummary({imported, damaged}).English(),
              u"13 imported, 2 already in the log, 0 could not be read; read in part: ride.fit "
              u"(the file's end is damaged)");
    // Every refused row is counted, and what was chosen for a file is said.
    EXPECT_EQ(ImportSummary({imported, csv}).English(),
              u"16 imported, 2 already in the log, 2 rows refused, 0 could not be read; old.csv: "
              u"dates that read either way were taken month first");
}

} // namespace
} // namespace fellstride::import
