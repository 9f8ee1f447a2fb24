/*
 * Checks the entry commands: New Entry run from the Summary screen, Duplicate and Edit with no
 * selection, the message shown when equipment passes its retirement distance, the limit on a full
 * log for both new entries and imports, and the filter texts on the View menu. The fixture writes
 * two entries, the second in category 1, but does not start the window, so each test can write
 * settings first and then call Start itself. AnswerSheet sets a zero-delay timer before the
 * command that opens the modal sheet. The timer fires inside the sheet's event loop, checks the
 * sheet, then accepts or rejects it.
 */
#include "WindowTestSupport.h"

#include "model/EquipmentRetirement.h"
#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "platform/core/LocalDate.h"
#include "platform/settings/QtSettingsProfile.h"
#include "store/DataFileStore.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/SummaryView.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace fellstride::uitest {
namespace {

class EntryCommandTest : public WindowTest {
protected:
    // Start is left to each test, so settings written before it are read at start.
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500},
                                         {.date = {2004, 5, 2}, .hundredths = 600, .category = 1}});
    }

    // Closes the entry sheet as soon as it runs.
    // The log learns of a new entry only on OK: while the sheet is up it holds
    // what it held before.
    void AnswerSheet(bool ok) {
        // The count is taken before the command, so it is the baseline the sheet's check compares
        // against.
        const int before = View().Log().RecordCount();
        // A zero-delay timer runs once events are processed. Since the command runs right after
        // and opens a modal sheet, it fires inside that sheet's loop.
        QTimer::singleShot(0, [this, ok, before] {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT here returns only from the lambda. The sheet then stays open, so the
            // test would hang rather than stop.
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->windowTitle(), "New Log Entry");
            EXPECT_EQ(View().Log().RecordCount(), before);
            ok ? sheet->accept() : sheet->reject();
        });
    }
};

TEST_F(EntryCommandTest, NewEntryRunsOnTheLogScreenAndKeepsOnlyWhatIsConfirmed) {
    // Cancel leaves the fixture's 2 records; OK adds one, making 3.
    const struct {
        const char* name;
        bool ok;
        int records;
    } cases[] = {
        {"cancel", false, 2},
        {"ok", true, 3},
    };
    // Each case writes its settings, starts the window and stops it at the end, so the second case
    // begins from a fresh start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the start screen set to 1, the window opens on the Summary screen, as the assert
        // below checks.
        WriteSetting(setting::StartScreen, "1");
        WriteSetting(setting::CategoryFilter, "1");
        ASSERT_TRUE(Start());
        ASSERT_EQ(View().GetViewMode(), ViewMode::SummaryScreen);
        AnswerSheet(c.ok);
        Frame().OnCommand(Command::NewEntry);

        // The command opens the sheet without switching the shown screen.
        EXPECT_EQ(View().GetViewMode(), ViewMode::SummaryScreen);
        EXPECT_TRUE(View().Summary()->isVisible());
        EXPECT_EQ(RecordsInFile(DefaultDataPath()), c.records);
        EXPECT_EQ(View().Log().RecordCount(), c.records);
        if (c.ok) {
            // Made under a category filter, the entry belongs to that category,
            // and its date is remembered for the next preset.
            EXPECT_EQ(View().Log().Store().Records().RecordAtPosition(2)->GetCategory(), 1);
            // Filtered to category 1, the list shows the fixture's category-1 entry and the new
            // one.
            EXPECT_EQ(List().Model().rowCount(), 2);
            QtSettingsProfile profile;
            const SettingsStore settings(profile);
            EXPECT_NE(settings.Read(setting::PrevYear), 0);
        }
        // Stopping here lets the next case's settings take effect at its own Start.
        Stop();
    }
}

TEST_F(EntryCommandTest, SavingTheEntryThatCrossesARetirementDistanceSaysSoOnce) {
    ASSERT_TRUE(Start());
    const int slot = View().Log().AppInfo().AddEquipment(u"Road shoes");
    // 600 hundredths in km is a 6 km entry with the new equipment, and it becomes record 2 after
    // the fixture's records 0 and 1.
    AddEntryAndCommit({.date = {2004, 5, 3}, .hundredths = 600, .km = true, .equipmentSlot = slot});
    SettingsStore items(*View().Context().items);
    // The retirement distance of 10 km is stored under the equipment's id in the items settings.
    WriteRetirementKm(items, View().Log().AppInfo().equipmentIds[slot], 10.0f);
    const std::vector<int> records = RowRecords();
    // Finds the list row that shows record 2, whatever the sort order.
    const auto shoesRow = std::find(records.begin(), records.end(), 2) - records.begin();

    // 6 km, then 12 km: past 10 km, said once; 18 km: already past, nothing.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    // Each pass duplicates the 6 km entry. The totals are 12 km, past 10 km, which gives one
    // message, then 18 km, which gives none. In miles, 12 km is shown as 7.46 and 10 km as 6.21.
    for (int copy = 0; copy < 2; ++copy) {
        List().SelectRow(static_cast<int>(shoesRow));
        AnswerSheet(true);
        View().DuplicateSelectedEntry();
    }
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"\"Road shoes\" has now gone 7.46 miles, past its retirement "
                           "distance of 6.21 miles."}));
    EXPECT_EQ(m_prompts.MessageCaptions(), QStringList({"Equipment"}));
}

// With nothing selected, both commands return without a prompt and leave the list as it was.
TEST_F(EntryCommandTest, DuplicateAndEditWithoutASelectionDoNothing) {
    ASSERT_TRUE(Start());
    List().ClearSelection();
    Frame().OnCommand(Command::DuplicateEntry);
    Frame().OnCommand(Command::EditEntry);
    EXPECT_TRUE(m_prompts.Shown().empty());
    EXPECT_EQ(List().Model().rowCount(), 2);
}

// A full log says why nothing more goes in, both for a new entry and for an
// import (it said "Error 1009" and "could not be read ... line 0").
TEST_F(EntryCommandTest, AFullLogSaysItHoldsTheMostEntriesALogCan) {
    // The fixture's file is removed first, so the new file holds exactly kMaxEntries entries.
    ASSERT_TRUE(QFile::remove(DefaultDataPath()));
    WriteLogFile(DefaultDataPath(),
                 std::vector<test::EntryValues>(LogDocument::kMaxEntries, {.hundredths = 500}));
    ASSERT_TRUE(Start());
    // Answers the full-log message that New Entry raises.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    Frame().OnCommand(Command::NewEntry);
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"The log holds 32,768 entries, the most a log can hold. Delete "
                           "entries, or choose another data file under \"Data file...\", to "
                           "add more."}));

    const QString csv = Home() + "/more.csv";
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A single valid row, so the only reason it is refused is that the log is full.
    file.write("Date,Distance\n2004-05-03,3 km\n");
    file.close();
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    View().ImportFiles({csv});
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"0 imported, 0 already in the log, 1 could not be read: more.csv (the "
                           "log is full: it holds 32,768 entries, the most a log can hold)"}));
    // The import added nothing, so the count stays at the limit.
    EXPECT_EQ(View().Log().RecordCount(), LogDocument::kMaxEntries);
}

TEST_F(EntryCommandTest, ViewMenuShowsTheFilterChoices) {
    // The View menu shows the stored category filter by the category's name. The filter is active,
    // so Show All Entries is unchecked.
    WriteSetting(setting::CategoryFilter, "1");
    ASSERT_TRUE(Start());
    QMenu* view = Frame().menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_NE(view, nullptr);
    emit view->aboutToShow();
    EXPECT_EQ(Frame().CommandAction(Command::CategoryFilter)->text(), "&Category (Trail)...");
    EXPECT_EQ(Frame().CommandAction(Command::ActivityFilter)->text(), "Ac&tivity (All)...");
    EXPECT_FALSE(Frame().CommandAction(Command::ShowAllEntries)->isChecked());
}

} // namespace
} // namespace fellstride::uitest
