/*
 * Checks what the window does at start: a first start welcomes in the empty Log Screen, while a
 * later start reports a missing, unreadable, cut short or doubly opened log in a box. Prompts are
 * scripted, each answer queued before Start or the command that raises the box. An unreadable
 * original is copied aside on the first save. Other tests cover an empty data file setting, an
 * empty file, the stored start screen, window geometry that must fit the screen, and the About
 * box.
 */
#include "WindowTestSupport.h"

#include "platform/qt/DialogBuilder.h"
#include "res/AboutTemplate.h"
#include "store/DataFileStore.h"
#include "ui/AboutDialog.h"
#include "ui/Application.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/SummaryView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// Returns an empty array when the file cannot be opened, so before/after comparisons need no
// separate open check.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No SetUp override: each test calls SkipWelcome itself unless it means a true first start.
class StartUpTest : public WindowTest {};

// The first start opens the window and raises no box: the empty Log Screen
// is the welcome, and says where the log will be kept until the first save
// puts it there.
TEST_F(StartUpTest, FirstStartRaisesNoBoxAndWelcomesInTheLogScreen) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_prompts.Shown().empty()) << m_prompts.MessageTexts().join("; ").toStdString();
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (0)");
    EXPECT_EQ(List().Model().rowCount(), 0);
    // Start creates no file; the first save does.
    EXPECT_FALSE(QFile::exists(DefaultDataPath()));
    const auto* hint = List().findChild<QLabel*>(QStringLiteral("emptyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->text().startsWith("Welcome to Fellstride!")) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains("will be kept in the file " + DefaultDataPath()))
        << hint->text().toStdString();
    for (const char* way : {"New Entry", "Import..."}) {
        EXPECT_TRUE(hint->text().contains(way)) << way;
    }

    // Saving writes an empty log, so RecordsInFile gives 0, and the hint changes from "will be
    // kept" to "is kept".
    Frame().OnCommand(Command::Save);
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 0);
    EXPECT_TRUE(hint->text().contains("is kept in the file " + DefaultDataPath()))
        << hint->text().toStdString();
    Stop();

    // The file now exists, so the second start raises no box.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_prompts.Shown().empty());
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (0)");
}

// On a later start a log that is gone is news, and a box says so.
TEST_F(StartUpTest, LaterStartSaysThatTheLogIsNotFound) {
    SkipWelcome();
    m_prompts.QueueAnswer(Answer::Ok);
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_prompts.MessageCaptions(), QStringList({"Data File Not Found"}));
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"A data file was not found, so a new one will be created for you with "
                           "the first save.  Your log data will be stored in the file " +
                           DefaultDataPath() + "."}));
    EXPECT_FALSE(QFile::exists(DefaultDataPath()));
}

TEST_F(StartUpTest, EmptyDataFileSettingLeavesTheCommandsHarmless) {
    SkipWelcome();
    // An empty setting raises error 1010 at start, and the commands below that need a data file
    // are disabled.
    WriteSetting(setting::DataFile, "");
    m_prompts.QueueAnswer(Answer::Ok);
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList({"Error 1010 Invalid data filename."}));
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (0)");
    for (Command command : {Command::NewEntry, Command::Save, Command::CategoryList,
                            Command::ActivityFilter, Command::Preferences}) {
        const QAction* action = Frame().CommandAction(command);
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        // Called directly despite the disabled action, so each handler runs with no data file. No
        // answer is queued for these calls.
        Frame().OnCommand(command);
    }
    m_prompts.QueueAnswer(Answer::Ok);
    // Delete Entry is not among the disabled commands; with nothing selected it reports error
    // 1015.
    Frame().OnCommand(Command::DeleteEntry);
    EXPECT_EQ(m_prompts.MessageTexts().last(), "Error 1015 No entry is selected.");
}

TEST_F(StartUpTest, SecondProgramOnTheSameLogEndsWithoutTouchingIt) {
    SkipWelcome();
    WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
    const QByteArray before = ReadAll(DefaultDataPath());
    ASSERT_TRUE(Start());

    // Answer for the "already open" box the second Application raises.
    m_prompts.QueueAnswer(Answer::Ok);
    {
        // A second start in this process, on the same settings and file.
        Application other;
        EXPECT_FALSE(other.InitInstance());
    }
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Fellstride");
    EXPECT_TRUE(m_prompts.Shown()[0].text.contains("already open"))
        << m_prompts.Shown()[0].text.toStdString();
    // The refused start leaves the file byte for byte as it was.
    EXPECT_EQ(ReadAll(DefaultDataPath()), before);
    Stop();

    // The lock goes with the first program.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (1)");
}

// A damaged file was announced as "not found" and one read in part opened
// without a word; each now has its own message at start, naming the file it
// will be kept as.
TEST_F(StartUpTest, UnreadableFileIsKeptAsideBeforeTheFirstSave) {
    // One row per damaged-file case: the name for the trace, how the file is damaged, and the text
    // expected after the quoted path in the start message.
    struct Case {
        const char* name;
        bool truncate; // a real log cut short, else bytes that are no log at all
        const char* startMessage;
    };
    for (const Case& c : {Case{"not a log", false,
                               "\" exists but could not be read as a log.  "
                               "It will be kept as \""},
                          Case{"cut short", true,
                               "\" could only be read in part: 1 entry "
                               "was read.  The original will be kept as \""}}) {
        SCOPED_TRACE(c.name);
        SkipWelcome();
        QDir().mkpath(QFileInfo(DefaultDataPath()).absolutePath());
        if (c.truncate) {
            WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500},
                                             {.date = {2004, 5, 2}, .hundredths = 700}});
            QFile file(DefaultDataPath());
            // Cuts the last 30 bytes off a two-record log. The expected message counts 1 entry
            // read, so the cut falls within the second record.
            ASSERT_TRUE(file.resize(file.size() - 30));
        } else {
            QFile file(DefaultDataPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // 300 bytes of 'x', which the message expects to be unreadable as a log.
            file.write(QByteArray(300, 'x'));
        }
        const QByteArray original = ReadAll(DefaultDataPath());
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Ok);
        ASSERT_TRUE(Start());
        // Start only reads: the damaged file is still there, unchanged, for the save to copy
        // aside.
        EXPECT_EQ(ReadAll(DefaultDataPath()), original) << "nothing is written at start";
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        const QString told = m_prompts.MessageTexts()[0];
        EXPECT_TRUE(told.startsWith("The data file \"" + DefaultDataPath() + c.startMessage))
            << told.toStdString();

        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Ok);
        // The first save copies the original to a file matching the unreadable-* pattern beside
        // the data file before writing, and raises one box naming that copy.
        Frame().OnCommand(Command::Save);
        const QStringList kept = QDir(QFileInfo(DefaultDataPath()).absolutePath())
                                     .entryList({"Fellstride.dat.unreadable-*"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1) << m_prompts.MessageTexts().join("|").toStdString();
        const QString keptPath = QFileInfo(DefaultDataPath()).absolutePath() + "/" + kept[0];
        // The start message already named the exact path the save later used.
        EXPECT_TRUE(told.contains("\"" + keptPath + "\" before the first save"));
        EXPECT_EQ(ReadAll(keptPath), original);
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        EXPECT_TRUE(m_prompts.MessageTexts()[0].contains(keptPath));
        // Whatever was read, the saved file reads back as a log, so RecordsInFile is not negative.
        EXPECT_GE(RecordsInFile(DefaultDataPath()), 0);

        // Told once: the next save just saves.
        Frame().OnCommand(Command::Save);
        // Still one box: the copy is made and reported only on the first save.
        EXPECT_EQ(m_prompts.Shown().size(), 1u);
        Stop();
        // Removed so that the next case finds exactly one kept copy and writes a fresh data file.
        QFile::remove(keptPath);
        QFile::remove(DefaultDataPath());
    }
}

// An empty file holds nothing to keep: it opens as a new log without a word.
TEST_F(StartUpTest, EmptyFileIsANewLog) {
    SkipWelcome();
    QDir().mkpath(QFileInfo(DefaultDataPath()).absolutePath());
    // The temporary QFile is destroyed at once, leaving a zero-byte file.
    QFile(DefaultDataPath()).open(QIODevice::WriteOnly);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());
    Frame().OnCommand(Command::Save);
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 0);
    // An empty file holds nothing to keep, so no copy is made aside.
    EXPECT_TRUE(QDir(QFileInfo(DefaultDataPath()).absolutePath())
                    .entryList({"Fellstride.dat.unreadable-*"}, QDir::Files)
                    .isEmpty());
}

TEST_F(StartUpTest, ViewModePreferenceOneOpensOnTheSummaryScreen) {
    SkipWelcome();
    // Start screen "1" opens on the Summary screen, with its action checked and the Log screen
    // hidden.
    WriteSetting(setting::StartScreen, "1");
    WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(View().GetViewMode(), ViewMode::SummaryScreen);
    EXPECT_TRUE(View().Summary()->isVisible());
    EXPECT_FALSE(List().isVisible());
    EXPECT_TRUE(Frame().CommandAction(Command::SummaryScreen)->isChecked());
    EXPECT_FALSE(Frame().CommandAction(Command::LogScreen)->isChecked());

    // Switching shows the list with the one record read at start.
    Frame().OnCommand(Command::LogScreen);
    EXPECT_TRUE(List().isVisible());
    EXPECT_FALSE(View().Summary()->isVisible());
    EXPECT_TRUE(Frame().CommandAction(Command::LogScreen)->isChecked());
    EXPECT_EQ(List().Model().rowCount(), 1);
}

// The first window (960 x 640) and one closed on a larger screen came up
// larger than the screen, their edges out of reach.
TEST_F(StartUpTest, FirstAndRestoredWindowsFitTheScreen) {
    SkipWelcome();
    WriteLogFile(DefaultDataPath(), {});
    const auto fits = [this] {
        // The whole frame, decorations included, must lie within the free area of the window's own
        // screen.
        const QRect available = Frame().screen()->availableGeometry();
        return available.contains(Frame().frameGeometry());
    };
    ASSERT_TRUE(Start());
    EXPECT_TRUE(fits()) << "first start";

    // Far larger and further out than the screen; Stop closes the window with this geometry, and
    // the next Start must bring it back within the screen.
    Frame().setGeometry(4000, 3000, 3000, 2000);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(fits()) << "restored";
}

TEST_F(StartUpTest, AboutBoxShowsNameVersionLicenceAndQt) {
    // Built on its own, without a started window; each label is found by its resource identifier.
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About This Program");
    EXPECT_EQ(FindControl<QLabel>(&about, res::kAboutProgramName)->text(), "Fellstride");
    EXPECT_EQ(FindControl<QLabel>(&about, res::kAboutVersion)->text(), "Version: 1.2.1");
    EXPECT_EQ(FindControl<QLabel>(&about, res::kAboutLicence)->text(), "Licence: GPL-3.0-or-later");
    // The Qt version is read at run time, so this line tracks the library in use.
    EXPECT_EQ(FindControl<QLabel>(&about, res::kAboutQtVersion)->text(),
              QStringLiteral("Qt version: ") + qVersion());
}

} // namespace
} // namespace fellstride::uitest
