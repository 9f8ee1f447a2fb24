#include "WindowTestSupport.h"

#include "res/CommandIds.h"
#include "ui/CLogListCtrl.h"
#include "ui/CMainFrame.h"
#include "ui/CMainView.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

class SaveTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
    }
};

TEST_F(SaveTest, FailedSaveKeepsTheEntryMarksTheTitleAndRetries) {
    const QString folder = Home() + "/missing";
    const QString path = folder + "/log.dat";
    WriteSetting(SettingId::DataFile, path);
    m_prompts.QueueAnswer(Answer::Ok); // "Created New File"
    ASSERT_TRUE(Start());
    m_prompts.ClearShown();

    m_prompts.QueueAnswer(Answer::Ok);
    AddEntryAndCommit({.date = {2004, 6, 1}, .hundredths = 1000});
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].text, "Unable to save the file to the destination:\n\"" + path +
                                             "\"\nThe destination folder may not exist, or the "
                                             "file is write protected.");
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Error");
    EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1) (*)");
    EXPECT_TRUE(View().IsModified());
    EXPECT_EQ(List().Model().rowCount(), 1);

    // Every later commit tries again, with or without a change.
    m_prompts.QueueAnswer(Answer::Ok);
    View().CommitChanges(false);
    EXPECT_EQ(m_prompts.Shown().size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1) (*)");

    ASSERT_TRUE(QDir().mkpath(folder));
    View().CommitChanges(false);
    EXPECT_EQ(m_prompts.Shown().size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1)");
    EXPECT_EQ(RecordsInFile(path), 1);
}

// Quitting with a failed save pending closed at once and lost the entry.
TEST_F(SaveTest, QuitWithAFailedSavePendingAsksFirst) {
    const QString folder = Home() + "/missing";
    const QString path = folder + "/log.dat";
    for (const Answer last : {Answer::No, Answer::Yes}) {
        WriteSetting(SettingId::DataFile, path);
        m_prompts.QueueAnswer(Answer::Ok); // "Created New File"
        ASSERT_TRUE(Start());
        // The setting may name another file by now; the box names the one written.
        WriteSetting(SettingId::DataFile, Home() + "/other.dat");
        m_prompts.QueueAnswer(Answer::Ok);
        AddEntryAndCommit({.date = {2004, 6, 1}, .hundredths = 1000});
        ASSERT_TRUE(View().IsModified());
        EXPECT_TRUE(m_prompts.MessageTexts().last().contains("\"" + path + "\""));
        m_prompts.ClearShown();

        m_prompts.QueueAnswer(Answer::Cancel);
        EXPECT_FALSE(Frame().close());
        // Trying again while the folder is still missing: the save error, then
        // the question again.
        m_prompts.QueueAnswer(Answer::Yes);
        m_prompts.QueueAnswer(Answer::Ok);
        m_prompts.QueueAnswer(Answer::Cancel);
        EXPECT_FALSE(Frame().close());
        EXPECT_EQ(
            m_prompts.MessageCaptions(),
            (QStringList{"Changes Not Saved", "Changes Not Saved", "Error", "Changes Not Saved"}));

        if (last == Answer::Yes) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        m_prompts.QueueAnswer(last);
        EXPECT_TRUE(Frame().close());
        EXPECT_EQ(RecordsInFile(path), last == Answer::Yes ? 1 : -1);
        Stop();
    }
}

TEST_F(SaveTest, TitleCountsEveryRecordWhateverTheFilter) {
    WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500},
                                     {.date = {2004, 5, 2}, .hundredths = 600, .category = 1},
                                     {.date = {2004, 5, 3}, .hundredths = 700}});
    WriteSetting(SettingId::CategoryFilter, "1");
    ASSERT_TRUE(Start());
    EXPECT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
    EXPECT_FALSE(Frame().CommandAction(res::kCmdShowAllEntries)->isChecked());

    Frame().OnCommand(res::kCmdShowAllEntries);
    EXPECT_EQ(List().Model().rowCount(), 3);
    EXPECT_TRUE(Frame().CommandAction(res::kCmdShowAllEntries)->isChecked());
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
}

TEST_F(SaveTest, DataFileLongerThanTheOldLimitWorksInFull) {
    const QString path = Home() + "/" + QString(120, 'a') + "/" + QString(60, 'b') + ".dat";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    WriteLogFile(path, {{.date = {2004, 5, 1}, .hundredths = 500}});
    WriteSetting(SettingId::DataFile, path);
    ASSERT_TRUE(Start());
    EXPECT_EQ(View().DataFile(), path);
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1)");
    AddEntryAndCommit({.date = {2004, 5, 2}, .hundredths = 500});
    EXPECT_EQ(RecordsInFile(path), 2);
}

TEST_F(SaveTest, FiltersAreStoredWhenTheWindowCloses) {
    WriteLogFile(DefaultDataPath(), {});
    WriteSetting(SettingId::ActivityFilter, "2");
    ASSERT_TRUE(Start());
    View().GetFilters().category = 1;
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(View().GetFilters().category, 1);
    EXPECT_EQ(View().GetFilters().activity, 2);
    EXPECT_EQ(View().GetFilters().event, -1);
}

} // namespace
} // namespace fellstride::uitest
