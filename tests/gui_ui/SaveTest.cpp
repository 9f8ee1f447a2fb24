/*
 * Drives the main window through saves that fail and saves that succeed, using scripted prompts:
 * each answer, choice or file is queued before the action that raises its box, and Shown,
 * MessageTexts and MessageCaptions record what was raised, in order. A failed save leaves the
 * entry in the view, marks the title and is tried again on each later commit. Closing with such a
 * save pending asks whether to try again, choose another file or quit. Other tests check the
 * title's record count under a filter, a long data file path, and filters kept across a restart.
 */
#include "WindowTestSupport.h"

#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// SetUp calls SkipWelcome after the base SetUp, so every test here starts as a later start, where
// a missing data file raises the "Data File Not Found" box.
class SaveTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
    }
};

TEST_F(SaveTest, FailedSaveKeepsTheEntryMarksTheTitleAndRetries) {
    // The folder is never created before the commit, so every save to path fails until the folder
    // is made.
    const QString folder = Home() + "/missing";
    const QString path = folder + "/log.dat";
    WriteSetting(setting::DataFile, path);
    m_prompts.QueueAnswer(Answer::Ok); // "Data File Not Found"
    ASSERT_TRUE(Start());
    // Clearing here makes Shown() hold only the boxes the commit raises, so the index 0 below is
    // the save error.
    m_prompts.ClearShown();

    // Queued before the commit because the error box takes the next scripted answer when it
    // appears.
    m_prompts.QueueAnswer(Answer::Ok);
    AddEntryAndCommit({.date = {2004, 6, 1}, .hundredths = 1000});
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    // The box names the file and the real cause, from the failing call.
    EXPECT_EQ(m_prompts.Shown()[0].text,
              "Unable to save the file to the destination:\n\"" + path +
                  "\"\nNo new file could be made beside \"" + path +
                  "\": the folder does not exist. The file on the disk was left as it was. "
                  "Create the folder, or choose another data file.");
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Error");
    EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Warning);
    // "(1)" is the record count, one entry added, and "(*)" marks it as unsaved because the save
    // failed.
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1) (*)");
    EXPECT_TRUE(View().IsModified());
    EXPECT_EQ(List().Model().rowCount(), 1);

    // Every later commit tries again, with or without a change.
    m_prompts.QueueAnswer(Answer::Ok);
    // There is no new change, yet the commit saves again and fails again, so a second box appears
    // and uses the answer queued above.
    View().CommitChanges(false);
    EXPECT_EQ(m_prompts.Shown().size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1) (*)");

    // With the folder in place, the next commit saves. No answer is queued, so the box count
    // staying at 2 shows that no error was raised.
    ASSERT_TRUE(QDir().mkpath(folder));
    View().CommitChanges(false);
    EXPECT_EQ(m_prompts.Shown().size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1)");
    EXPECT_EQ(RecordsInFile(path), 1);
}

// Button labels of the quit question, used both to script the choice and to check the choices
// offered.
const QString kTryAgain = QStringLiteral("Try Again");
const QString kChooseAnotherFile = QStringLiteral("Choose Another File...");
const QString kQuitWithoutSaving = QStringLiteral("Quit Without Saving");

// Quitting with a failed save pending closed at once and lost the entry.
TEST_F(SaveTest, QuitWithAFailedSavePendingAsksFirst) {
    const QString folder = Home() + "/missing";
    const QString path = folder + "/log.dat";
    // Two runs: the one ending with Quit Without Saving never writes the file, and the one ending
    // with Try Again creates the folder first, so the last save lands.
    for (const QString& last : {kQuitWithoutSaving, kTryAgain}) {
        SCOPED_TRACE(last.toStdString());
        // Rewritten on each run because the setting is changed to another file below.
        WriteSetting(setting::DataFile, path);
        m_prompts.QueueAnswer(Answer::Ok); // "Data File Not Found"
        ASSERT_TRUE(Start());
        // The setting may name another file by now; the box names the one written.
        WriteSetting(setting::DataFile, Home() + "/other.dat");
        m_prompts.QueueAnswer(Answer::Ok);
        AddEntryAndCommit({.date = {2004, 6, 1}, .hundredths = 1000});
        ASSERT_TRUE(View().IsModified());
        EXPECT_TRUE(m_prompts.MessageTexts().last().contains("\"" + path + "\""));
        m_prompts.ClearShown();

        // Cancel (and Escape) goes back.
        m_prompts.QueueChoice(std::nullopt);
        EXPECT_FALSE(Frame().close());
        ASSERT_EQ(m_prompts.Shown().size(), 1u);
        EXPECT_EQ(m_prompts.Shown()[0].choices,
                  (QStringList{kTryAgain, kChooseAnotherFile, kQuitWithoutSaving}));
        EXPECT_TRUE(m_prompts.Shown()[0].text.contains("\"" + path + "\""));
        // Trying again while the folder is still missing: the save error, then
        // the question again.
        m_prompts.QueueChoice(kTryAgain);
        m_prompts.QueueAnswer(Answer::Ok);
        m_prompts.QueueChoice(std::nullopt);
        EXPECT_FALSE(Frame().close());
        EXPECT_EQ(
            m_prompts.MessageCaptions(),
            (QStringList{"Changes Not Saved", "Changes Not Saved", "Error", "Changes Not Saved"}));

        if (last == kTryAgain) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        // The last choice closes the window. Quitting discards the entry, while trying again now
        // saves into the folder made above.
        m_prompts.QueueChoice(last);
        EXPECT_TRUE(Frame().close());
        // RecordsInFile is expected to give -1 when the file was never written, and 1 for the
        // single entry saved.
        EXPECT_EQ(RecordsInFile(path), last == kTryAgain ? 1 : -1);
        EXPECT_TRUE(m_prompts.Unexpected().empty());
        // Stops the window so that the next run's Start opens afresh with the setting written at
        // the top of the loop.
        Stop();
    }
}

// The log moves to the file chosen, entries unsaved so far included, and stays
// there: the setting names it and its lock is this window's. A choice that
// cannot be saved, or no choice, asks again.
TEST_F(SaveTest, QuitWithAFailedSavePendingSavesToAnotherFile) {
    const QString folder = Home() + "/logs";
    const QString path = folder + "/log.dat";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteLogFile(path, {{.date = {2004, 5, 1}, .hundredths = 500}});
    WriteSetting(setting::DataFile, path);
    // The log exists, so Start raises no box and needs no queued answer.
    ASSERT_TRUE(Start());
    // The folder goes, so the save fails whoever runs the test (permission bits
    // do not stop root).
    ASSERT_TRUE(QDir(folder).removeRecursively());
    m_prompts.QueueAnswer(Answer::Ok);
    AddEntryAndCommit({.date = {2004, 6, 1}, .hundredths = 1000});
    ASSERT_TRUE(View().IsModified());
    m_prompts.ClearShown();

    // Its folder "gone" is never made, so saving to it fails just as the data file does.
    const QString unwritable = Home() + "/gone/new.dat";
    const QString chosen = Home() + "/new.dat";
    // Script: the first file dialog is cancelled and the question returns; the second picks
    // unwritable, whose save error takes Ok before the question returns; the third picks chosen,
    // which saves, and close() succeeds.
    m_prompts.QueueChoice(kChooseAnotherFile);
    m_prompts.QueueFile(std::nullopt);
    m_prompts.QueueChoice(kChooseAnotherFile);
    m_prompts.QueueFile(unwritable);
    m_prompts.QueueAnswer(Answer::Ok); // the save error
    m_prompts.QueueChoice(kChooseAnotherFile);
    m_prompts.QueueFile(chosen);
    EXPECT_TRUE(Frame().close());

    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    EXPECT_TRUE(m_prompts.Unexpected().empty());
    // Four message boxes from three questions and one error; with the three file dialogs this
    // makes the seven entries of Shown.
    EXPECT_EQ(m_prompts.MessageCaptions(), (QStringList{"Changes Not Saved", "Changes Not Saved",
                                                        "Error", "Changes Not Saved"}));
    EXPECT_TRUE(m_prompts.MessageTexts()[2].contains("\"" + unwritable + "\""));
    ASSERT_EQ(m_prompts.Shown().size(), 7u);
    EXPECT_EQ(m_prompts.Shown()[1].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(m_prompts.Shown()[1].caption, folder); // starts in the data file's folder
    // Two records: the one read from the original file and the entry that was never saved there.
    EXPECT_EQ(RecordsInFile(chosen), 2);
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_FALSE(View().IsModified());
    // The view, the log and (checked below) the lock all move to the chosen file.
    EXPECT_EQ(View().DataFile(), chosen);
    EXPECT_EQ(View().Log().FilePath(), chosen.toStdU16String());
    QLockFile held(chosen + ".lock");
    // tryLock with no wait fails because the window still holds the lock on the chosen file.
    EXPECT_FALSE(held.tryLock(0));
}

TEST_F(SaveTest, TitleCountsEveryRecordWhateverTheFilter) {
    // Only the second record has category 1.
    WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500},
                                     {.date = {2004, 5, 2}, .hundredths = 600, .category = 1},
                                     {.date = {2004, 5, 3}, .hundredths = 700}});
    // With the stored category filter "1", the list shows one row of three while the title still
    // counts all three.
    WriteSetting(setting::CategoryFilter, "1");
    ASSERT_TRUE(Start());
    EXPECT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
    // A stored filter is in force, so Show All Entries starts unchecked.
    EXPECT_FALSE(Frame().CommandAction(Command::ShowAllEntries)->isChecked());

    Frame().OnCommand(Command::ShowAllEntries);
    EXPECT_EQ(List().Model().rowCount(), 3);
    EXPECT_TRUE(Frame().CommandAction(Command::ShowAllEntries)->isChecked());
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
}

TEST_F(SaveTest, DataFileLongerThanTheOldLimitWorksInFull) {
    // After Home the path is 1 + 120 + 1 + 60 + 4 = 186 characters long. It is kept in full for
    // reading, for the setting and for saving.
    const QString path = Home() + "/" + QString(120, 'a') + "/" + QString(60, 'b') + ".dat";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    WriteLogFile(path, {{.date = {2004, 5, 1}, .hundredths = 500}});
    WriteSetting(setting::DataFile, path);
    ASSERT_TRUE(Start());
    EXPECT_EQ(View().DataFile(), path);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1)");
    AddEntryAndCommit({.date = {2004, 5, 2}, .hundredths = 500});
    EXPECT_EQ(RecordsInFile(path), 2);
}

TEST_F(SaveTest, FiltersAreStoredWhenTheWindowCloses) {
    WriteLogFile(DefaultDataPath(), {});
    WriteSetting(setting::ActivityFilter, "2");
    ASSERT_TRUE(Start());
    // Changed on the view only, without a setting write. Stop must store it for the restart to
    // read category 1.
    View().GetFilters().category = 1;
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(View().GetFilters().category, 1);
    EXPECT_EQ(View().GetFilters().activity, 2);
    // No event filter was set, and -1 is what the view reports for it.
    EXPECT_EQ(View().GetFilters().event, -1);
}

} // namespace
} // namespace fellstride::uitest
