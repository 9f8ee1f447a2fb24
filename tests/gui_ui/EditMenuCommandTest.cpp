/*
 * Runs the Edit menu commands of the main window from start to end: removing a category or
 * activity, switching to another data file, and changing the Data Entry preferences. The fixture
 * writes a two-entry log, both entries in category 1, to the default data path and starts the
 * window. Dialogs are driven by WhenDialogRuns callbacks. The answers that message boxes need are
 * queued on m_prompts before the command runs, and the tests then check the texts it recorded.
 * After each command the tests read back the view's filters, the list model, the window title and
 * the file on disk.
 */
#include "WindowTestSupport.h"

#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtSettingsProfile.h"
#include "res/DataEntryPrefsTemplate.h"
#include "res/DataFileTemplate.h"
#include "res/EditListTemplate.h"
#include "store/DataFileStore.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

class EditMenuCommandTest : public WindowTest {
protected:
    // The log file is written before Start so the window opens it. An ASSERT on Start ends a test
    // at once if the window fails to come up.
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500, .category = 1},
                                         {.date = {2004, 5, 2}, .hundredths = 600, .category = 1}});
        ASSERT_TRUE(Start());
    }

    // Compares the header text of each column the model shows, so a column dropped from the model
    // reads as absent. Headers are held as UTF-16 and converted before comparing.
    bool HasColumn(const QString& title) const {
        for (const ShownColumn& column : List().Model().Columns()) {
            if (QString::fromStdU16String(column.header) == title) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EditMenuCommandTest, RemovedCategoryIsSavedWithItsEntriesInUntitled) {
    RemoveFirstCategory();

    // A separate LogDocument loads the file from disk, so these checks see what was saved rather
    // than the window's copy in memory.
    LogDocument saved;
    ASSERT_TRUE(saved.Load(DefaultDataPath().toStdU16String()).Ok());
    EXPECT_EQ(saved.Store().Categories()->GetCount(), 1);
    // Both entries were written in category 1; after the removal they point at index 0.
    EXPECT_EQ(saved.Store().Records().RecordAtPosition(0)->GetCategory(), 0);
    EXPECT_EQ(saved.Store().Records().RecordAtPosition(1)->GetCategory(), 0);
    // Elsewhere in these tests a title ending in "(*)" marks unsaved changes, so its absence here
    // shows the removal was saved.
    EXPECT_FALSE(Frame().windowTitle().endsWith("(*)"));
}

// The Log Screen showed a removed category's entries under its old name, and a
// filter on a removed item showed "Error 1018" each time the Display menu
// opened, reading "Category ()...".
TEST_F(EditMenuCommandTest, ListEditRefillsAndReturnsAFilterOnARemovedItemToAll) {
    // Each case gives the list command to open, the editor row to delete, the filter command and
    // setting, the stored filter value that names that item, and the menu text expected once the
    // filter is back to all.
    const struct {
        Command listCommand;
        int row;
        Command filterCommand;
        NumberRow filter;
        const char* value;
        const char* menuText;
    } cases[] = {
        {Command::CategoryList, 0, Command::CategoryFilter, setting::CategoryFilter, "1",
         "&Category (All)..."},
        {Command::ActivityList, 3, Command::ActivityFilter, setting::ActivityFilter, "3",
         "Ac&tivity (All)..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        // The setting is written while the window is stopped, so the next Start reads the filter
        // from it.
        Stop();
        WriteSetting(c.filter, QString::fromLatin1(c.value));
        ASSERT_TRUE(Start());
        // Precondition: the stored filter is in force before the item is removed.
        ASSERT_EQ(View().GetFilters().ShowsAll(), false);
        // Yes is queued before Delete is clicked, so the removal question raised by the click has
        // its answer ready.
        WhenDialogRuns([this, row = c.row](QDialog& editor) {
            FindControl<QListWidget>(&editor, res::kEditListItems)->setCurrentRow(row);
            m_prompts.QueueAnswer(Answer::Yes);
            FindControl<QPushButton>(&editor, res::kEditListDelete)->click();
            editor.accept();
        });
        // Clears earlier prompts, so the count checked below holds only this case's messages.
        m_prompts.ClearShown();
        Frame().OnCommand(c.listCommand);

        EXPECT_TRUE(View().GetFilters().ShowsAll());
        EXPECT_EQ(List().Model().rowCount(), 2);
        // Emitting aboutToShow runs whatever rebuilds the filter item texts when the menu opens,
        // without a real popup.
        emit Frame().findChild<QMenu*>(QStringLiteral("viewMenu"))->aboutToShow();
        EXPECT_EQ(Frame().CommandAction(c.filterCommand)->text(), c.menuText);
        EXPECT_EQ(m_prompts.MessageTexts().size(), 1) << "only the removal question";
    }
    // The category's entries show under the name they now have.
    int categoryColumn = -1;
    // Scans every section for the header "Category". The last match wins, and -1 is kept if none
    // is found.
    for (int section = 0; section < List().Model().columnCount(); ++section) {
        if (List().Model().headerData(section, Qt::Horizontal).toString() == "Category") {
            categoryColumn = section;
        }
    }
    ASSERT_GE(categoryColumn, 0);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(List().Model().index(row, categoryColumn).data().toString(), "Untitled");
    }
}

// A stored filter naming nothing (an event slot without a name) is "all" from
// the start: its dialog opened with "Error 1001".
TEST_F(EditMenuCommandTest, StoredFilterNamingNothingIsAllAtStart) {
    // Both filter settings are written while the window is stopped. The test expects neither to
    // narrow the list: both entries show and no message is raised.
    Stop();
    WriteSetting(setting::EventFilter, QStringLiteral("0"));
    WriteSetting(setting::EquipmentFilter, QStringLiteral("40"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(View().GetFilters().ShowsAll());
    EXPECT_EQ(List().Model().rowCount(), 2);
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());
}

// After OK the title showed the new file while every save still went to the
// old one until the next start.
TEST_F(EditMenuCommandTest, DataFileDialogOpensTheChosenFileAtOnce) {
    // The other log holds three entries, so a title reading "(3)" shows it is the one in use.
    const QString other = Home() + "/other.dat";
    WriteLogFile(other, {{.date = {2005, 1, 1}, .hundredths = 100},
                         {.date = {2005, 1, 2}, .hundredths = 200},
                         {.date = {2005, 1, 3}, .hundredths = 300}});
    // Reused for both attempts: it queues the path for the file chooser that the Choose button
    // opens, clicks that button, then accepts the dialog.
    const auto chooseOther = [this, other](QDialog& dialog) {
        m_prompts.QueueFile(other);
        FindControl<QPushButton>(&dialog, res::kDataFileChooseId)->click();
        dialog.accept();
    };

    // Held by another window: told, and the log and the setting stay.
    {
        // Taking the lock with a zero timeout stands for another window holding the file. The lock
        // is released when held leaves this block, which frees the file for the second attempt
        // below.
        QLockFile held(other + ".lock");
        ASSERT_TRUE(held.tryLock(0));
        WhenDialogRuns(chooseOther);
        // Answers the "already open" message that this choice raises.
        m_prompts.QueueAnswer(Answer::Ok);
        Frame().OnCommand(Command::DataFile);
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("already open in another"));
        // The title still shows the default log's two entries, and the data file setting keeps its
        // old value.
        EXPECT_EQ(Frame().windowTitle(), "Fellstride - (2)");
        EXPECT_EQ(View().DataFile(), "Fellstride.dat");
    }

    WhenDialogRuns(chooseOther);
    Frame().OnCommand(Command::DataFile);
    EXPECT_EQ(View().DataFile(), other);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
    EXPECT_EQ(List().Model().rowCount(), 3);
    // The new entry is saved only to the other file: 3 + 1 = 4 there, while the default file stays
    // at 2.
    AddEntryAndCommit({.date = {2005, 1, 4}, .hundredths = 400});
    EXPECT_EQ(RecordsInFile(other), 4);
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 2);
    // The file left is no longer locked by this window.
    QLockFile old(DefaultDataPath() + ".lock");
    // A zero-timeout tryLock succeeds only if nothing holds the lock, which shows the window let
    // the old file go.
    EXPECT_TRUE(old.tryLock(0));
}

TEST_F(EditMenuCommandTest, PreferencesDropTheColumnOfAFieldNoLongerRecorded) {
    ASSERT_TRUE(HasColumn("Heartrate"));
    WhenDialogRuns([](QDialog& sheet) {
        FindControl<QCheckBox>(&sheet, res::kPrefHeartRateId)->setChecked(false);
        sheet.accept();
    });
    // Only one Ok is queued, so a second column message would have no answer.
    m_prompts.QueueAnswer(Answer::Ok); // the columns-removed message
    Frame().OnCommand(Command::Preferences);

    EXPECT_FALSE(HasColumn("Heartrate"));
    EXPECT_TRUE(HasColumn("Date"));
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1u);
    EXPECT_EQ(m_prompts.MessageTexts()[0],
              "The Log View no longer shows the Heartrate column, as its field is no longer "
              "recorded under the Data Entry preferences.");
    // A fresh profile reads the stored setting, which shows the unchecked box was saved and not
    // just applied on screen.
    QtSettingsProfile profile;
    EXPECT_EQ(SettingsStore(profile).Read(setting::HeartRate), false);
    // The command bar stays visible after the columns are rebuilt.
    EXPECT_TRUE(Frame().CommandBar()->isVisibleTo(&Frame()));

    // Said once: another OK, or a rebuild of the columns as at a file switch, is silent.
    WhenDialogRuns([](QDialog& sheet) { sheet.accept(); });
    Frame().OnCommand(Command::Preferences);
    View().BuildColumns();
    EXPECT_EQ(m_prompts.MessageTexts().size(), 1u);
    // The prompt helper recorded nothing outside what the test queued or expected.
    EXPECT_TRUE(m_prompts.Unexpected().empty());
}

} // namespace
} // namespace fellstride::uitest
