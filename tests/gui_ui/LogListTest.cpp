/*
 * Drives the Log screen list. It covers header clicks that sort the list and the remembered sort
 * key, the header menu that shows and hides columns, the delete prompt, side-arrow scrolling, the
 * press-and-hold menu, the screen buttons and toolbar icon scaling. The fixture writes four
 * entries whose distances mix miles and km, starts the window and sizes it to 400 by 300. Helpers
 * find a column's section by its id, read its header text, and click it after scrolling it into
 * view, because the click is aimed at the section's position in the viewport.
 */
#include "WindowTestSupport.h"

#include "model/SortKey.h"
#include "platform/settings/QtSettingsProfile.h"
#include "store/DataFileStore.h"
#include "tests/support/SettingText.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// Record k's date and distance; 0.2 mi is shorter than 0.5 km.
const std::vector<test::EntryValues> kEntries = {
    {.date = {2004, 3, 10}, .hundredths = 500},             // 0: 8.05 km
    {.date = {2004, 1, 5}, .hundredths = 300, .km = true},  // 1: 3 km
    {.date = {2004, 2, 20}, .hundredths = 20},              // 2: 0.32 km
    {.date = {2003, 12, 31}, .hundredths = 50, .km = true}, // 3: 0.5 km
};

class LogListTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), kEntries);
        ASSERT_TRUE(Start());
        // A small window keeps some columns out of sight, which the side-arrow test needs for a
        // horizontal scroll range.
        Frame().resize(400, 300);
    }

    // Returns -1 if the column is not shown.
    int SectionOf(LogColumnId columnId) const {
        for (int section = 0; section < List().Model().columnCount(); ++section) {
            if (List().Model().ColumnId(section) == columnId) {
                return section;
            }
        }
        return -1;
    }

    QString Header(LogColumnId columnId) const {
        return List().Model().headerData(SectionOf(columnId), Qt::Horizontal).toString();
    }

    void TapHeader(LogColumnId columnId) {
        QHeaderView* header = List().horizontalHeader();
        const int section = SectionOf(columnId);
        // Scrolls the section into view first, so the click 5 pixels inside its left edge lands on
        // the header rather than outside the viewport.
        List().scrollTo(List().model()->index(0, section));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, 5));
    }
};

TEST_F(LogListTest, StartsInDateOrderWithTheLastRowSelected) {
    EXPECT_EQ(List().Model().SortKey(), kInitialSortKey);
    // Date ascending gives record 3 (2003-12-31), then 1, 2 and 0 (2004-03-10).
    EXPECT_EQ(RowRecords(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(List().SelectedRow(), 3);
    // -1 asks for the selected row's record: row 3 holds record 0. A row of 99, past the four
    // rows, also gives 0 here.
    EXPECT_EQ(View().RecordIndexOfRow(-1), 0);
    EXPECT_EQ(View().RecordIndexOfRow(99), 0);
}

TEST_F(LogListTest, HeaderTapsFollowTheSortKeyRulesAndMoveTheMarker) {
    struct Step {
        LogColumnId columnId;
        bool descending;
        std::vector<int> rows;
    };
    constexpr LogColumnId kDate = LogColumnId::Date;
    constexpr LogColumnId kDistance = LogColumnId::Distance;
    // The steps run in order, each starting from the previous key. In km the distances are 8.05,
    // 3, 0.32 and 0.5, so descending gives 0, 1, 3, 2.
    const Step steps[] = {
        {kDate, true, {0, 2, 1, 3}},      // Date again: descending
        {kDistance, true, {0, 1, 3, 2}},  // Distance keeps the direction, compares in km
        {kDistance, false, {2, 3, 1, 0}}, // Distance again: ascending
        {kDate, false, {3, 1, 2, 0}},     // Date keeps ascending
    };
    for (const Step& step : steps) {
        const bool date = step.columnId == kDate;
        SCOPED_TRACE(date ? "Date" : "Distance");
        TapHeader(step.columnId);
        EXPECT_EQ(List().Model().SortKey(), SortKeyOf(step.columnId, step.descending));
        EXPECT_EQ(RowRecords(), step.rows);
        // The sort column's header is marked "> name <", and the other column's header is left
        // plain.
        EXPECT_EQ(Header(step.columnId), date ? "> Date <" : "> Distance <");
        EXPECT_EQ(Header(date ? kDistance : kDate), date ? "Distance" : "Date");
    }
    // Neither a refill nor new columns (Preferences OK, another data file)
    // lose the order or its marker.
    TapHeader(kDistance);
    View().FillLogList();
    View().BuildColumns();
    EXPECT_EQ(RowRecords(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(Header(kDistance), "> Distance <");
}

TEST_F(LogListTest, SortIsRememberedAcrossStarts) {
    EXPECT_EQ(Header(LogColumnId::Date), "> Date <");
    TapHeader(LogColumnId::Distance);
    // The first tap keeps Date's ascending direction; the second turns it descending, which is the
    // key expected after restart.
    TapHeader(LogColumnId::Distance);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(List().Model().SortKey(), SortKeyOf(LogColumnId::Distance, true));
    EXPECT_EQ(RowRecords(), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(Header(LogColumnId::Distance), "> Distance <");
}

// A sort by a column taken off the screen would leave rows in an order no
// header explains: they go back to date order.
TEST_F(LogListTest, SortByAColumnNoLongerShownFallsBackToDate) {
    TapHeader(LogColumnId::Distance);
    QtSettingsProfile profile;
    // Writes -1 to the Distance column's slot so that BuildColumns takes the column off the
    // screen.
    test::WriteSettingText(profile, setting::ColumnSlot, SectionOf(LogColumnId::Distance), u"-1");
    View().BuildColumns();
    View().FillLogList();
    EXPECT_EQ(List().Model().SortKey(), kInitialSortKey);
    EXPECT_EQ(RowRecords(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(Header(LogColumnId::Date), "> Date <");
}

// After a header tap the selected row was somewhere out of sight.
TEST_F(LogListTest, SelectedRowStaysInSightAfterASort) {
    Stop();
    std::vector<test::EntryValues> entries;
    // 120 entries with dates that rise with i, for example i = 119 gives 2004-05-08, and distances
    // of 100 + i hundredths. The list is much taller than the 300-pixel window.
    for (int i = 0; i < 120; ++i) {
        entries.push_back({.date = {2004, i / 28 + 1, i % 28 + 1}, .hundredths = 100 + i});
    }
    ASSERT_TRUE(QFile::remove(DefaultDataPath()));
    WriteLogFile(DefaultDataPath(), entries);
    ASSERT_TRUE(Start());
    Frame().resize(400, 300);
    // The window is shown so the viewport has real geometry for visualRect.
    Frame().show();
    // Row 0 holds the earliest entry. Tapping Date reverses the order and sends it to the bottom,
    // so the view must scroll to keep it in sight.
    List().SelectRow(0);
    for (const LogColumnId column : {LogColumnId::Date, LogColumnId::Distance}) {
        TapHeader(column);
        const QRect row = List().visualRect(List().Model().index(List().SelectedRow(), 0));
        EXPECT_TRUE(List().viewport()->rect().contains(row.center()))
            << "row " << List().SelectedRow();
    }
}

// There was no way to show or hide a column but the Preferences.
TEST_F(LogListTest, HeaderMenuShowsAndHidesColumns) {
    const auto choose = [this](LogColumnId id, bool expectChecked) {
        // The timer is set before the context menu event because the popup runs its own loop.
        // Inside it, the timer picks the action for the column, checks its state and presses
        // Return.
        QTimer::singleShot(0, [id, expectChecked] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            auto* action =
                menu->findChild<QAction*>(QStringLiteral("showColumn%1").arg(static_cast<int>(id)));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isChecked(), expectChecked);
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QHeaderView* header = List().horizontalHeader();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                header->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(header->viewport(), &event);
    };
    List().SelectRow(1);
    const int selected = View().RecordIndexOfRow(-1);
    const int columns = List().Model().columnCount();

    choose(LogColumnId::Distance, true);
    EXPECT_EQ(SectionOf(LogColumnId::Distance), -1);
    EXPECT_EQ(List().Model().columnCount(), columns - 1);
    // Hiding a column keeps the same record selected.
    EXPECT_EQ(View().RecordIndexOfRow(-1), selected);

    choose(LogColumnId::Distance, false);
    // A column shown again goes at the end, and that place survives a restart.
    EXPECT_EQ(SectionOf(LogColumnId::Distance), columns - 1); // back, at the end
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(SectionOf(LogColumnId::Distance), columns - 1);
}

TEST_F(LogListTest, SortKeepsTheSelectionOnItsEntry) {
    // After Date descending the entry moves to another row, but the selection still holds record
    // 1.
    List().SelectRow(1); // record 1
    TapHeader(LogColumnId::Date);
    EXPECT_EQ(View().RecordIndexOfRow(-1), 1);
}

TEST_F(LogListTest, DeleteAsksFirstAndNeedsASelection) {
    struct Case {
        const char* name;
        bool select;
        std::optional<Answer> answer;
        QString message;
        int recordsLeft;
    };
    // Row 1 holds record 1, dated 2004-01-05. Without a selection an error box appears instead of
    // the question.
    const Case cases[] = {
        {"no selection", false, std::nullopt, "Error 1015 No entry is selected.", 4},
        {"answered no", true, Answer::No, "Delete the entry of 1/5/2004 from the log?", 4},
        {"answered yes", true, Answer::Yes, "Delete the entry of 1/5/2004 from the log?", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompts.ClearShown();
        if (c.select) {
            List().SelectRow(1); // record 1, "Entry" 2
        } else {
            List().ClearSelection();
        }
        // The case with no selection answers its error box with Ok.
        m_prompts.QueueAnswer(c.answer.value_or(Answer::Ok));
        Frame().OnCommand(Command::DeleteEntry);
        ASSERT_EQ(m_prompts.Shown().size(), 1u);
        EXPECT_EQ(m_prompts.Shown()[0].text, c.message);
        if (c.answer) {
            EXPECT_EQ(m_prompts.Shown()[0].caption, "Delete Entry");
            EXPECT_EQ(m_prompts.Shown()[0].buttons, Prompts::Buttons::YesNoDefaultNo);
            EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Question);
        }
        EXPECT_EQ(RecordsInFile(DefaultDataPath()), c.recordsLeft);
        EXPECT_EQ(List().Model().rowCount(), c.recordsLeft);
    }
    // One deletion, the "answered yes" case, leaves 3 entries.
    EXPECT_EQ(Frame().windowTitle(), "Fellstride - (3)");
}

TEST_F(LogListTest, SideArrowsScrollByTheFirstColumnAndKeepTheSelection) {
    List().setFocus();
    QScrollBar* bar = List().horizontalScrollBar();
    // There must be more to scroll than one first-column width, or the Right key step could not be
    // told apart from the maximum.
    ASSERT_GT(bar->maximum(), List().columnWidth(0));
    const int selected = List().SelectedRow();
    QTest::keyClick(&List(), Qt::Key_Right);
    EXPECT_EQ(bar->value(), List().columnWidth(0));
    EXPECT_EQ(List().SelectedRow(), selected);
    QTest::keyClick(&List(), Qt::Key_Left);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(LogListTest, PressAndHoldOffersTheEntryMenuWithoutOpeningTheEntry) {
    QStringList items;
    bool entryOpened = false;
    QTimer closer;
    // Polls every 5 ms. It records and closes any popup menu, and flags and closes any modal
    // window, which would mean the entry opened.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : popup->actions()) {
                items << action->text();
            }
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            entryOpened = true;
            modal->close();
        }
    });
    closer.start(5);
    // A short hold delay lets the menu appear well within qWaitFor's 5-second limit.
    List().SetHoldDelay(std::chrono::milliseconds(20));
    const QPoint point = List().visualRect(List().model()->index(0, 0)).center();
    QTest::mousePress(List().viewport(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !items.isEmpty(); }, 5000));
    QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, point);
    // Processes events after the release so that any entry opening it would cause happens before
    // entryOpened is checked.
    QApplication::processEvents();
    EXPECT_EQ(items, QStringList({"&Edit", "&Delete", "D&uplicate"}));
    EXPECT_FALSE(entryOpened);
    EXPECT_EQ(List().SelectedRow(), 0);
}

TEST_F(LogListTest, ScreenCommandsSwitchAndMarkTheToolbar) {
    Frame().OnCommand(Command::SummaryScreen);
    EXPECT_EQ(View().GetViewMode(), ViewMode::SummaryScreen);
    EXPECT_TRUE(Frame().CommandAction(Command::SummaryScreen)->isChecked());
    EXPECT_FALSE(Frame().CommandAction(Command::LogScreen)->isChecked());
    // Choosing the shown screen again leaves it pressed.
    Frame().CommandAction(Command::SummaryScreen)->trigger();
    EXPECT_TRUE(Frame().CommandAction(Command::SummaryScreen)->isChecked());
    Frame().CommandAction(Command::LogScreen)->trigger();
    EXPECT_EQ(View().GetViewMode(), ViewMode::LogScreen);
    EXPECT_FALSE(Frame().CommandAction(Command::SummaryScreen)->isChecked());
}

TEST_F(LogListTest, ToolbarImagesHaveTwiceThePixelsOnAScreenScaledByTwo) {
    for (const Command command : {Command::LogScreen, Command::SummaryScreen, Command::About}) {
        const QAction* action = Frame().CommandAction(command);
        SCOPED_TRACE(action->objectName().toStdString());
        const QIcon icon = action->icon();
        // At a scale of 2 the same 16 by 16 logical size gives a 32 by 32 pixmap with a device
        // pixel ratio of 2.
        EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32));
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    }
}

} // namespace
} // namespace fellstride::uitest
