/*
 * Drives the main window with mouse clicks, keys and menu commands against a three-entry log, and
 * checks selection, prompts, focus, the status line and the saved window settings. SetUp writes
 * kThreeDays, starts the window at 600x400 and focuses the log list. Prompts are answered from
 * answers queued on m_prompts. Modal dialogs and popups are read and closed from zero-delay or
 * repeating timers, because the call that opens them blocks until they close. Tests that need an
 * active window stop and start the window per case, since the offscreen platform leaves no window
 * active once a menu closes. EmptyLogTest starts from an empty log instead.
 */
#include "WindowTestSupport.h"

#include "tests/gui_support/ActionNamed.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"
#include "ui/SummaryView.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// In date order the rows show records 2, 0, 1.
const std::vector<test::EntryValues> kThreeDays = {
    {.date = {2004, 5, 2}, .hundredths = 500},
    {.date = {2004, 5, 3}, .hundredths = 600, .category = 1},
    {.date = {2004, 5, 1}, .hundredths = 700},
};

class DesktopGesturesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), kThreeDays);
        ASSERT_TRUE(Start());
        // A fixed size gives the list a known viewport, so the row rectangles RowPoint uses lie
        // inside it.
        Frame().resize(600, 400);
        List().setFocus();
    }

    QPoint RowPoint(int row) const {
        // The centre of the row's first cell in viewport coordinates, which is what mouse events
        // sent to viewport() expect.
        return List().visualRect(List().Model().index(row, 0)).center();
    }

    // Closes the next modal window as soon as it runs and gives its title.
    static void CloseNextModal(QString* title, bool accept = false) {
        // The opening call blocks in the dialog's own event loop, so this single shot fires there.
        // It reads the title before closing. Passing accept=true finishes the dialog as if
        // confirmed, so an edit dialog commits.
        QTimer::singleShot(0, [title, accept] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            *title = modal->windowTitle();
            accept ? modal->accept() : modal->reject();
        });
    }

    QString StatusLine() const {
        return Frame().findChild<QLabel*>(QStringLiteral("statusLine"))->text();
    }
};

TEST_F(DesktopGesturesTest, AClickSelectsAndActivationOpensTheEntry) {
    // A single click must select row 0 without opening any modal window.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, RowPoint(0));
    QApplication::processEvents();
    EXPECT_EQ(List().SelectedRow(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QString title;
    CloseNextModal(&title);
    // A double-click is a press, a release and then the double-click press.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, RowPoint(1));
    QTest::mousePress(List().viewport(), Qt::LeftButton, {}, RowPoint(1));
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowPoint(1));
    EXPECT_EQ(title, "5/2/2004"); // the detail screen opened on row 1 (record 0)
    EXPECT_EQ(List().SelectedRow(), 1);

    title.clear();
    CloseNextModal(&title);
    // Return on the focused list opens the selected row too; only a non-empty title is checked.
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_FALSE(title.isEmpty());
}

TEST_F(DesktopGesturesTest, HomeAndEndGoToTheFirstAndLastRow) {
    List().SelectRow(1);
    QTest::keyClick(&List(), Qt::Key_Home);
    EXPECT_EQ(List().SelectedRow(), 0);
    QTest::keyClick(&List(), Qt::Key_End);
    EXPECT_EQ(List().SelectedRow(), 2);
}

TEST_F(DesktopGesturesTest, DeleteKeyAsksAboutTheSelectedEntry) {
    List().SelectRow(0); // record 2, "Entry" 3
    // The first answer is No, so the prompt appears but the file keeps 3 records. The second
    // answer, Yes, removes one. RecordsInFile reads the disk, so this also shows the deletion is
    // saved at once.
    m_prompts.QueueAnswer(Answer::No);
    QTest::keyClick(&List(), Qt::Key_Delete);
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].text, "Delete the entry of 5/1/2004 from the log?");
    EXPECT_EQ(m_prompts.Shown()[0].buttons, Prompts::Buttons::YesNoDefaultNo);
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 3);

    m_prompts.QueueAnswer(Answer::Yes);
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(RecordsInFile(DefaultDataPath()), 2);

    // Without a selection the key asks nothing.
    List().ClearSelection();
    // Cleared so the final check sees only the press made without a selection.
    m_prompts.ClearShown();
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_TRUE(m_prompts.Shown().empty());
}

TEST_F(DesktopGesturesTest, ContextMenuItemsNeedASelection) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "none");
        selected ? List().SelectRow(0) : List().ClearSelection();
        std::vector<bool> enabled;
        // The popup runs its own loop inside OnContextMenu, so the timer reads the three items'
        // states and closes it. enabled ends with three values that must all equal selected.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            for (const char* name : {"editEntry", "deleteEntry", "duplicateEntry"}) {
                enabled.push_back(
                    test::ActionNamed(*popup, QString::fromLatin1(name))->isEnabled());
            }
            popup->close();
        });
        List().OnContextMenu(QPoint(5, 5));
        EXPECT_EQ(enabled, std::vector<bool>(3, selected));
    }
}

TEST_F(DesktopGesturesTest, TheEditedEntryStaysSelectedAndVisible) {
    List().SelectRow(0); // record 2
    QString title;
    CloseNextModal(&title, true);
    // The dialog is accepted, so the edit is committed. Selection and current index must still be
    // row 0 afterwards.
    Frame().OnCommand(Command::EditEntry);
    EXPECT_EQ(title, "Edit Log Entry");
    EXPECT_EQ(List().SelectedRow(), 0);
    EXPECT_EQ(View().RecordIndexOfRow(-1), 2);
    EXPECT_EQ(List().currentIndex().row(), 0);
}

TEST_F(DesktopGesturesTest, NewEntryIsInTheEditMenuAndOnTheToolbar) {
    QAction* action = Frame().CommandAction(Command::NewEntry);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "&New Entry");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // The action carries an icon because it also sits on the toolbar.
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_TRUE(Frame().CommandBar()->actions().contains(action));
    auto* editMenu = Frame().findChild<QMenu*>(QStringLiteral("editMenu"));
    ASSERT_NE(editMenu, nullptr);
    EXPECT_TRUE(editMenu->actions().contains(action));

    // Ctrl+N reaches the one handler from the toolbar as from the key.
    QString title;
    CloseNextModal(&title);
    // trigger() runs the same handler that the toolbar button and Ctrl+N reach; the timer closes
    // the "New Log Entry" dialog it opens.
    action->trigger();
    EXPECT_EQ(title, "New Log Entry");
}

// The letter after a lone "&", or an empty string when there is none.
QString Mnemonic(QString text) {
    // "&&" is an escaped ampersand, so it is removed before the marker is searched. For example,
    // "Save && &Quit" becomes "Save  &Quit" and gives "q", while "Trail&" gives an empty string
    // because nothing follows the marker. The letter is lowercased so "&A" and "&a" count as the
    // same.
    text.replace(QStringLiteral("&&"), QString());
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

TEST_F(DesktopGesturesTest, EveryMenuItemHasAMnemonicOfItsOwn) {
    const QList<QMenu*> menus = Frame().findChildren<QMenu*>();
    // At least the five menu bar menus and the Log Screen menu must be found. Letters are compared
    // only within one menu, never across menus.
    ASSERT_GE(menus.size(), 6);
    for (QMenu* menu : menus) {
        emit menu->aboutToShow(); // the filters' texts as the user reads them
        QStringList letters;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const QString letter = Mnemonic(action->text());
            EXPECT_FALSE(letter.isEmpty()) << action->text().toStdString();
            EXPECT_FALSE(letters.contains(letter))
                << menu->objectName().toStdString() << ": " << action->text().toStdString();
            letters << letter;
        }
    }
}

// After a switch by menu the focus stayed on the hidden Log list: Return opened
// an entry the user could not see, and Delete asked to delete it.
TEST_F(DesktopGesturesTest, SwitchingScreensMovesTheFocusAndTheHiddenListTakesNoKeys) {
    // Focus checks need an active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QWidget* summaryList = View().Summary()->List();
    const struct {
        const char* route;
        std::function<void()> toSummary;
        std::function<void()> toLog;
    } routes[] = {
        {"keys", [this] { QTest::keyClick(&List(), Qt::Key_2, Qt::ControlModifier); },
         [this] { QTest::keyClick(View().Summary()->List(), Qt::Key_1, Qt::ControlModifier); }},
        {"menu or toolbar", [this] { Frame().CommandAction(Command::SummaryScreen)->trigger(); },
         [this] { Frame().CommandAction(Command::LogScreen)->trigger(); }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        List().setFocus();
        route.toSummary();
        ASSERT_TRUE(summaryList->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), summaryList);
        // Each key goes both to the focused Summary list and directly to the hidden Log list.
        // Neither may raise a prompt or open a modal window.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Delete}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QTest::keyClick(&List(), key);
        }
        EXPECT_TRUE(m_prompts.Shown().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        route.toLog();
        // Returning to the Log Screen must give the focus back to the log list.
        EXPECT_EQ(QApplication::focusWidget(), &List());
    }
}

TEST_F(DesktopGesturesTest, ShiftF10AndTheMenuKeyOpenTheContextMenuOfTheSelectedRow) {
    for (const auto& [key, modifier] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        // A closed menu leaves the offscreen platform with no active window.
        Stop();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        List().SelectRow(1);
        List().setFocus();
        QString opened;
        // A repeating 5 ms timer polls for a popup, since the menu may open only after the key has
        // been processed. It records the popup's name and closes it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = menu->objectName();
                menu->close();
            }
        });
        closer.start(5);
        // Through the window, as the desktop delivers keys.
        QTest::keyClick(Frame().windowHandle(), key, modifier);
        // Spins events for up to 1000 ms until a popup has been seen.
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.isEmpty(); }, 1000));
        EXPECT_EQ(opened, "logListMenu") << QKeySequence(key | modifier).toString().toStdString();
        // Opening the menu from the keyboard must leave the selection on row 1.
        EXPECT_EQ(List().SelectedRow(), 1);
    }
}

TEST_F(DesktopGesturesTest, MenusOpenFromTheKeyboardAndQuitIsInTheFileMenu) {
    auto* fileMenu = Frame().findChild<QMenu*>(QStringLiteral("fileMenu"));
    QAction* exit = Frame().CommandAction(Command::Exit);
    EXPECT_TRUE(fileMenu->actions().contains(exit));
    // QuitRole lets Qt place the item where the platform expects quit.
    EXPECT_EQ(exit->menuRole(), QAction::QuitRole);

    // Each key on a freshly shown window: the offscreen platform gives the
    // activation back to no window once a menu closes.
    for (const auto& [key, modifier, menuName] :
         {std::tuple{Qt::Key_F, Qt::AltModifier, "fileMenu"},
          std::tuple{Qt::Key_V, Qt::AltModifier, "viewMenu"},
          std::tuple{Qt::Key_H, Qt::AltModifier, "helpMenu"},
          std::tuple{Qt::Key_F10, Qt::NoModifier, "fileMenu"}}) {
        Stop();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        auto* menu = Frame().findChild<QMenu*>(QString::fromLatin1(menuName));
        List().setFocus();
        // Alt with a letter follows the menu bar's "&" markers; F10 alone opens the first menu,
        // File.
        QTest::keyClick(&List(), key, modifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            << menu->title().toStdString();
        menu->close();
    }
}

TEST_F(DesktopGesturesTest, TheStatusLineNamesTheFiltersAndCountsTheEntries) {
    EXPECT_EQ(StatusLine(), "3 entries");
    // Filters are set directly, so FillLogList must run to refresh both the list and the status
    // line. Only record 1 has category 1, hence "1 of 3".
    View().GetFilters().category = 1;
    View().FillLogList();
    EXPECT_EQ(StatusLine(), "Trail — 1 of 3 entries");
    // Together with the category filter this leaves no row, so the empty-list hint must show and
    // name Show All Entries.
    View().GetFilters().activity = 2; // no entry is of that activity
    View().FillLogList();
    EXPECT_TRUE(StatusLine().contains("hide all 3 entries")) << StatusLine().toStdString();
    auto* hint = List().findChild<QLabel*>(QStringLiteral("emptyHint"));
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->text().contains("Show All Entries"));
    // The line stays under the Summary Screen too.
    Frame().OnCommand(Command::SummaryScreen);
    EXPECT_FALSE(Frame().findChild<QLabel*>(QStringLiteral("statusLine"))->isHidden());
    // Show All Entries clears both filters, which restores the plain count and hides the hint
    // again.
    Frame().OnCommand(Command::ShowAllEntries);
    EXPECT_EQ(StatusLine(), "3 entries");
    EXPECT_TRUE(hint->isHidden());
}

TEST_F(DesktopGesturesTest, WindowPlaceAndColumnWidthsComeBackInTheirOwnGroup) {
    Frame().resize(700, 450);
    List().setColumnWidth(1, 123);
    View().BuildColumns(); // as after the preferences: the width stays
    EXPECT_EQ(List().columnWidth(1), 123);
    // The saved values are read only after the window is closed and stopped.
    Frame().close();
    Stop();

    // The settings are opened in INI format under the same organisation and application names.
    // Every key that mentions a column or the main window must sit in the Window group, as
    // "Window/MainWindow" does.
    const QSettings file(QSettings::IniFormat, QSettings::UserScope, "FellstridePPC",
                         "FellstridePPC");
    for (const QString& key : file.allKeys()) {
        const QString group = key.section('/', 0, 0);
        if (key.contains("Column") || key.contains("MainWindow")) {
            EXPECT_EQ(group, "Window") << key.toStdString();
        }
    }
    ASSERT_TRUE(file.contains("Window/MainWindow"));

    // A fresh start must restore the 700x450 size and the 123-pixel width of column 1.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().size(), QSize(700, 450));
    EXPECT_EQ(List().columnWidth(1), 123);
}

} // namespace
} // namespace fellstride::uitest

namespace fellstride::uitest {
namespace {

class EmptyLogTest : public WindowTest {};

TEST_F(EmptyLogTest, AnEmptyLogSaysHowToAddTheFirstEntry) {
    SkipWelcome();
    // An empty list writes a log with no records. The hint must then point to New Entry and the
    // status line read "0 entries".
    WriteLogFile(DefaultDataPath(), {});
    ASSERT_TRUE(Start());
    auto* hint = List().findChild<QLabel*>(QStringLiteral("emptyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->text().contains("New Entry")) << hint->text().toStdString();
    EXPECT_EQ(Frame().findChild<QLabel*>(QStringLiteral("statusLine"))->text(), "0 entries");
}

} // namespace
} // namespace fellstride::uitest
