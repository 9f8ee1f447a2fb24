// The window's menus, toolbar and shortcuts as the command table builds them,
// and what a read-only log leaves enabled.

#include "WindowTestSupport.h"

#include "tests/gui_support/ActionNamed.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// The texts of a menu's or toolbar's items, "-" for a separator, parted by "|".
std::string Items(const QWidget& widget) {
    // Builds the string from widget.actions() in insertion order, so moving, adding or renaming an
    // item changes it. Texts keep their "&" markers, and separators become "-": a menu of Import,
    // a separator and Quit gives "&Import...|-|&Quit".
    QStringList items;
    for (const QAction* action : widget.actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items.join(QLatin1Char('|')).toStdString();
}

// Returns the whole file, or an empty array when it cannot be opened. Two reads of a missing file
// therefore compare equal.
QByteArray BytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts from a log at the default data path that holds one entry dated 2004-05-01, with
// the welcome skipped. ListMenu relies on that single row existing. SetUp does not open the
// window; each test calls Start or StartReadOnly itself.
class CommandsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
    }

    // Opens the log read-only: a folder stands where its lock goes.
    void StartReadOnly() {
        ASSERT_TRUE(QDir().mkpath(DefaultDataPath() + ".lock"));
        // The answer must be queued before Start, because the read-only question is asked while
        // the log opens.
        m_prompts.QueueAnswer(Answer::Ok); // "open read-only"
        ASSERT_TRUE(Start());
        ASSERT_TRUE(View().IsReadOnly());
        // Drops the startup prompt from the record, so later checks of Shown() and MessageTexts()
        // count only the test's own prompts.
        m_prompts.ClearShown();
    }

    // Finds the menu by objectName anywhere under the window and names it in the failure message
    // when it is absent.
    QMenu& Menu(const char* name) const {
        auto* menu = Frame().findChild<QMenu*>(QString::fromLatin1(name));
        EXPECT_NE(menu, nullptr) << name;
        return *menu;
    }

    // The Log Screen's menu as it opens on the selected entry.
    QMenu& ListMenu() const {
        // A row is selected first because the menu's items depend on the selection. Emitting
        // aboutToShow by hand runs the menu's update handlers without popping it up.
        List().SelectRow(0);
        QMenu& menu = Menu("logListMenu");
        emit menu.aboutToShow();
        return menu;
    }
};

// Checks order as well as texts: the menu bar's top-level actions, each menu, the toolbar and the
// Log Screen menu. Each is compared as one joined string.
TEST_F(CommandsTest, MenusToolbarAndShortcutsKeepTheirItemsAndOrder) {
    ASSERT_TRUE(Start());
    QStringList bar;
    for (const QAction* menu : Frame().menuBar()->actions()) {
        bar << menu->text();
    }
    EXPECT_EQ(bar.join(QLatin1Char('|')).toStdString(), "&File|&Edit|&View|&Settings|&Help");
    EXPECT_EQ(Items(Menu("fileMenu")), "&Import...|&Export CSV...|-|&Data File...|-|&Quit");
    EXPECT_EQ(Items(Menu("editMenu")), "&Undo|&Redo|-|&New Entry|-|&Category List...|"
                                       "&Activity List...|E&quipment List...|E&vent List...");
    EXPECT_EQ(Items(Menu("viewMenu")),
              "&Log Screen|&Summary Screen|&Records|Calen&dar|Tre&nds|-|Show &All Entries|-|"
              "&Category...|Ac&tivity...|E&quipment...|E&vent...");
    EXPECT_EQ(Items(Menu("settingsMenu")), "&Preferences...");
    EXPECT_EQ(Items(Menu("helpMenu")), "Fellstride &Manual|-|&About Fellstride|About &Qt");
    EXPECT_EQ(Items(*Frame().CommandBar()), "&New Entry|&Log Screen|&Summary Screen|&Records|"
                                            "Calen&dar|Tre&nds|&About Fellstride");
    EXPECT_EQ(Items(ListMenu()), "&Edit|&Delete|D&uplicate");

    // Each command's action comes from the frame's command table, and its shortcut is compared
    // with the expected keys. Undo and Redo use the platform's standard sequences rather than
    // fixed keys.
    const struct {
        Command command;
        QKeySequence keys;
    } shortcuts[] = {
        {Command::Undo, QKeySequence(QKeySequence::Undo)},
        {Command::Redo, QKeySequence(QKeySequence::Redo)},
        {Command::NewEntry, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Command::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Command::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Command::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {Command::ActivityFilter, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {Command::Manual, QKeySequence(Qt::Key_F1)},
        {Command::LogScreen, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {Command::SummaryScreen, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {Command::RecordsScreen, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {Command::CalendarScreen, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {Command::TrendsScreen, QKeySequence(Qt::CTRL | Qt::Key_5)},
        {Command::ContextMenu, QKeySequence(Qt::SHIFT | Qt::Key_F10)},
    };
    for (const auto& s : shortcuts) {
        const QAction* action = Frame().CommandAction(s.command);
        EXPECT_EQ(action->shortcut(), s.keys) << action->objectName().toStdString();
    }
    // Ctrl+S lives on the window, in no menu.
    EXPECT_TRUE(Frame().actions().contains(Frame().CommandAction(Command::Save)));
}

TEST_F(CommandsTest, ReadOnlyLogGreysWhatWouldChangeIt) {
    StartReadOnly();
    // Called explicitly so the enabled states reflect the read-only log before any action is
    // inspected.
    Frame().UpdateCommandUI();
    // Another data file is the way out; reading, switching and filtering stay.
    const struct {
        const char* name;
        bool enabled;
    } cases[] = {
        {"newEntry", false},      {"preferences", false},   {"import", false},
        {"categoryList", false},  {"activityList", false},  {"equipmentList", false},
        {"eventList", false},     {"save", false},          {"dataFile", true},
        {"exportCsv", true},      {"logScreen", true},      {"summaryScreen", true},
        {"showAllEntries", true}, {"categoryFilter", true}, {"about", true},
        {"exit", true},           {"undo", false},          {"redo", false},
        {"manual", true},         {"aboutQt", true},
    };
    for (const auto& c : cases) {
        const auto* action = Frame().findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
    }
    // With the row selected by ListMenu, every item of the Log Screen menu must still be disabled.
    for (const QAction* action : ListMenu().actions()) {
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    }
    // So does the entry detail screen.
    bool modifyEnabled = true;
    // ShowEntryDetail blocks in the screen's modal loop, so this zero-delay timer runs inside it:
    // it reads the modify action and closes the screen so the call returns. modifyEnabled starts
    // true, so the check also fails if the timer never ran.
    QTimer::singleShot(0, [&modifyEnabled] {
        QWidget* screen = QApplication::activeModalWidget();
        ASSERT_NE(screen, nullptr);
        modifyEnabled = screen->findChild<QAction*>("modifyShownEntry")->isEnabled();
        screen->close();
    });
    View().ShowEntryDetail();
    EXPECT_FALSE(modifyEnabled);
}

// An import into a read-only log added its entries to the window and said
// "imported", though no save could keep them.
TEST_F(CommandsTest, ImportIntoAReadOnlyLogIsRefused) {
    StartReadOnly();
    // The bytes are captured before any import attempt, so the last check shows the file was not
    // rewritten.
    const QByteArray before = BytesOf(DefaultDataPath());
    const QString run = Home() + "/run.gpx";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(run)});
    // A drag that carries a file URL is the start of a drop import. Leaving the enter event
    // unaccepted means no drop can follow.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_FALSE(enter.isAccepted());

    // Both routes are driven the same way: the menu command and the view's direct import. Each
    // queued Ok answers the single refusal message.
    for (const auto& import :
         std::vector<std::function<void()>>{[this] { Frame().OnCommand(Command::Import); },
                                            [this, run] { View().ImportFiles({run}); }}) {
        m_prompts.ClearShown();
        m_prompts.QueueAnswer(Answer::Ok);
        import();
        EXPECT_EQ(m_prompts.Shown().size(), 1u) << "no file dialog, no summary";
        ASSERT_EQ(m_prompts.MessageTexts().size(), 1);
        EXPECT_TRUE(m_prompts.MessageTexts()[0].contains("is open read-only"));
    }
    // Only the entry written by SetUp remains in the list.
    EXPECT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(BytesOf(DefaultDataPath()), before);
}

} // namespace
} // namespace fellstride::uitest
