/*
 * Drives the read-only entry detail dialog over a log built row by row in the fixture, checking
 * its label texts, its stepping actions and keys, the delete question and the command it hands
 * back. The fixture adds records through AddRow, which counts rows, and maps each shown row to a
 * record index in reverse, so row 0 is always the record added last. Show builds a parentless
 * dialog with that mapping and opens it on a row. Helpers look up labels by control id or object
 * name and actions by object name. Questions are answered from a queue in m_prompts that a test
 * fills before triggering a command.
 */
#include "EntryTestSupport.h"

#include "platform/qt/DialogBuilder.h"
#include "res/EntryDetailTemplate.h"
#include "ui/EntryDetail.h"
#include "ui/EntryDetailDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace fellstride::entrytest {
namespace {

class EntryDetailTest : public EntryTest {
protected:
    void SetUp() override {
        // The base SetUp must run first so that m_log exists before the detail context is built
        // from it.
        EntryTest::SetUp();
        m_context = DetailContext(*m_log);
    }

    // Rows list the records in reverse, as a list sorted newest first would.
    int RecordIndexOfRow(int row) const { return m_rowCount - 1 - row; }

    // Each call makes a new dialog and passes m_rowCount - 1, the highest row index, as the second
    // ShowRow argument; with three rows that is 2.
    std::unique_ptr<EntryDetailDialog> Show(int row) {
        auto screen = std::make_unique<EntryDetailDialog>(
            nullptr, m_context, [this](int r) { return RecordIndexOfRow(r); });
        screen->ShowRow(row, m_rowCount - 1);
        return screen;
    }

    // Returns the count before the increment, which is the new record's index; because rows run in
    // reverse, that record is then shown at row 0.
    int AddRow(LogEntry& entry, const std::u16string& notes = u"", int category = 0) {
        m_log->Add(entry, notes, category);
        return m_rowCount++;
    }

    // Labels are found by control id and the header by the object name "header"; Action returns
    // null when no action has the name, which SteppingStopsAtBothEnds asserts against.
    static QString Line(EntryDetailDialog& screen, const ControlId& id) {
        return FindControl<QLabel>(&screen, id)->text();
    }
    static QString Header(EntryDetailDialog& screen) {
        return screen.findChild<QLabel*>(QStringLiteral("header"))->text();
    }
    static QAction* Action(EntryDetailDialog& screen, const char* name) {
        return screen.findChild<QAction*>(QString::fromLatin1(name));
    }

    LogContext m_context;
    int m_rowCount = 0;
};

TEST_F(EntryDetailTest, DistanceAndWeightLinesNameWhatIsRecorded) {
    struct Case {
        bool distance;
        bool duration;
        bool weight;
        bool heartRate;
        const char* distanceLine;
        const char* weightLine;
    };
    const Case cases[] = {
        {true, true, true, true, "5 miles in 40:00 (08:00/mile)",
         "Weight: 160 lbs, Heartrate: 150 bpm"},
        {true, false, true, false, "Distance: 5 miles", "Weight: 160 lbs"},
        {false, true, false, true, "Duration: 40:00", "Heartrate: 150 bpm"},
        {false, false, false, false, "", ""},
    };
    // Each case adds one more record and shows row 0, the record just added, so rows from earlier
    // cases never affect the lines checked. In the first case 40 minutes over 5 miles gives the
    // 08:00/mile pace.
    for (const Case& c : cases) {
        LogEntry entry = NewEntry();
        entry.SetDistance(c.distance ? 5.0f : 0.0f);
        entry.SetDuration(0, c.duration ? 40 : 0, 0);
        entry.SetWeight(c.weight ? 160 : 0, false);
        entry.SetHeartRate(c.heartRate ? 150 : 0);
        AddRow(entry);
        auto screen = Show(0); // the newest record
        EXPECT_EQ(Line(*screen, res::kDetailDistanceLineId), c.distanceLine) << c.distanceLine;
        EXPECT_EQ(Line(*screen, res::kDetailWeightLineId), c.weightLine) << c.weightLine;
    }
}

TEST_F(EntryDetailTest, LinesOfAFullEntry) {
    m_log->AddCategory(1, u"Road");
    m_log->AppInfo().AddEquipment(u"Shoes");
    m_log->AppInfo().AddEvent(u"Race");
    LogEntry entry = NewEntry();
    entry.SetLocation(u"Riverside");
    entry.SetActivity(2);
    entry.SetConditions(1);
    entry.SetTemperatureWord(1);
    entry.SetEquipmentId(m_log->AppInfo().equipmentIds[0]);
    entry.SetEventId(m_log->AppInfo().eventIds[0]);
    // Category 1 is the one named Road above, so the category line reads Category: Road, and the
    // notes make the notes edit visible.
    AddRow(entry, u"Windy at the top", 1);
    auto screen = Show(0);

    EXPECT_EQ(Header(*screen), "Riverside");
    // The title joins the date and the location; PlainEntryShowsNoCategoryNotesOrListNames shows
    // the date alone when there is no location.
    EXPECT_EQ(screen->windowTitle(), "6/15/2004 — Riverside");
    EXPECT_EQ(Line(*screen, res::kDetailActivityLineId), "Bike (Race, Shoes)");
    EXPECT_EQ(Line(*screen, res::kDetailDateLineId), "6/15/2004");
    EXPECT_EQ(Line(*screen, res::kDetailCategoryLineId), "Category: Road");
    EXPECT_EQ(Line(*screen, res::kDetailConditionsLineId), "Conditions were Cloudy and Warm");
    EXPECT_EQ(Line(*screen, res::kDetailNotesLabelId), "Notes");
    auto* notes = FindControl<QPlainTextEdit>(screen.get(), res::kDetailNotesId);
    EXPECT_FALSE(notes->isHidden());
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_EQ(notes->toPlainText(), "Windy at the top");
}

TEST_F(EntryDetailTest, PlainEntryShowsNoCategoryNotesOrListNames) {
    m_log->AppInfo().AddEquipment(u"Shoes");
    LogEntry entry = NewEntry();
    entry.SetEquipmentId(m_log->AppInfo().equipmentIds[0]);
    AddRow(entry); // category 0, "Untitled"
    auto screen = Show(0);

    EXPECT_EQ(Line(*screen, res::kDetailActivityLineId), "Run (Shoes)");
    EXPECT_EQ(screen->windowTitle(), "6/15/2004"); // no location
    // Category 0 and empty notes leave the category line and the notes label with empty text
    // rather than removing them.
    EXPECT_EQ(Line(*screen, res::kDetailCategoryLineId), "");
    EXPECT_EQ(Line(*screen, res::kDetailNotesLabelId), "");
    EXPECT_TRUE(FindControl<QPlainTextEdit>(screen.get(), res::kDetailNotesId)->isHidden());
}

TEST_F(EntryDetailTest, SteppingStopsAtBothEnds) {
    // Added in this order, Third is the newest and so row 0, Second row 1 and First row 2.
    for (const char16_t* location : {u"First", u"Second", u"Third"}) {
        LogEntry entry = NewEntry();
        entry.SetLocation(location);
        AddRow(entry);
    }
    auto screen = Show(0);
    QAction* next = Action(*screen, "nextEntry");
    QAction* previous = Action(*screen, "previousEntry");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);

    struct Step {
        const char* what;
        std::function<void()> act;
        int row;
        const char* header;
        bool nextEnabled;
        bool previousEnabled;
    };
    // The inner lambda copies key because the parameter of release is gone by the time a step
    // runs; screen is still reached by reference.
    const auto release = [&](Qt::Key key) {
        return [&, key] { QTest::keyRelease(screen.get(), key); };
    };
    // Each step acts on the state the step before left, so the order matters: previous and Up on
    // row 0 and Down on row 2 must leave the row and both enabled states unchanged.
    const Step steps[] = {
        {"opened on the first row", [] {}, 0, "Third", true, false},
        {"previous on the first row", [&] { previous->trigger(); }, 0, "Third", true, false},
        {"Up on the first row", release(Qt::Key_Up), 0, "Third", true, false},
        {"Down", release(Qt::Key_Down), 1, "Second", true, true},
        {"next to the last row", [&] { next->trigger(); }, 2, "First", false, true},
        {"Down on the last row", release(Qt::Key_Down), 2, "First", false, true},
        {"Up", release(Qt::Key_Up), 1, "Second", true, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(screen->Row(), step.row) << step.what;
        EXPECT_EQ(Header(*screen), step.header) << step.what;
        EXPECT_EQ(next->isEnabled(), step.nextEnabled) << step.what;
        EXPECT_EQ(previous->isEnabled(), step.previousEnabled) << step.what;
    }
}

// The question named "#3", the row's place in the record store, which the
// Entry column numbers differently: it names the entry as the user sees it.
TEST_F(EntryDetailTest, DeleteAsksAboutTheShownEntryByDateAndLocationWithNoAsDefault) {
    const char16_t* locations[] = {u"Moor & Fell", u"", u"Harbour"};
    for (int i = 0; i < 3; ++i) {
        LogEntry entry = NewEntry();
        entry.SetDay(10 + i);
        entry.SetLocation(locations[i]);
        AddRow(entry);
    }
    // Row 2 maps to record 0, the first added, which holds day 10 and Moor & Fell.
    auto screen = Show(2);
    QAction* erase = Action(*screen, "deleteShownEntry");

    // A No answer leaves Chosen unset; only Yes records the delete command.
    m_prompts.QueueAnswer(Prompts::Answer::No);
    erase->trigger();
    EXPECT_EQ(screen->Chosen(), std::nullopt);
    m_prompts.QueueAnswer(Prompts::Answer::Yes);
    erase->trigger();
    EXPECT_EQ(screen->Chosen(), Command::DeleteShownEntry);

    ASSERT_EQ(m_prompts.Shown().size(), 2u);
    EXPECT_EQ(m_prompts.Shown()[0].text,
              "Delete the entry of 6/10/2004 at Moor & Fell from the log?");
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Delete Entry");
    EXPECT_EQ(m_prompts.Shown()[0].buttons, Prompts::Buttons::YesNoDefaultNo);
    EXPECT_EQ(m_prompts.Shown()[0].icon, Prompts::Icon::Question);

    // An entry without a location is named by its date.
    screen->ShowRow(1, -1);
    // Row 1 maps to record 1, day 11 with an empty location, so the question names the date alone.
    m_prompts.QueueAnswer(Prompts::Answer::No);
    erase->trigger();
    EXPECT_EQ(m_prompts.Shown().back().text, "Delete the entry of 6/11/2004 from the log?");
}

// The screen hands the command and the row shown last back to the view.
TEST_F(EntryDetailTest, RunReturnsTheCommandAndTheRowShownLast) {
    for (int i = 0; i < 3; ++i) {
        LogEntry entry = NewEntry();
        AddRow(entry);
    }
    struct Case {
        const char* action; // null: Close
        std::optional<Command> expected;
    };
    const Case cases[] = {{"modifyShownEntry", Command::ModifyShownEntry},
                          {"duplicateShownEntry", Command::DuplicateShownEntry},
                          {nullptr, std::nullopt}};
    for (const Case& c : cases) {
        // The timer fires once the modal loop inside RunEntryDetail is running, so the active
        // modal widget is the detail dialog; it steps once before the command or accept ends the
        // loop.
        QTimer::singleShot(0, [&] {
            auto* screen = static_cast<EntryDetailDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(screen, nullptr);
            Action(*screen, "nextEntry")->trigger();
            if (c.action != nullptr) {
                Action(*screen, c.action)->trigger();
            } else {
                screen->accept();
            }
        });
        // RunEntryDetail writes the last shown row here; every case expects 1, the row reached by
        // the single nextEntry.
        int row = 0;
        EXPECT_EQ(
            RunEntryDetail(
                nullptr, m_context, false, 2, [this](int r) { return RecordIndexOfRow(r); }, row),
            c.expected);
        EXPECT_EQ(row, 1);
    }
}

TEST_F(EntryDetailTest, EditMenuButtonOffersTheThreeEntryCommands) {
    LogEntry entry = NewEntry();
    AddRow(entry);
    const auto screen = Show(0);
    const auto* button = screen->findChild<QPushButton*>(QStringLiteral("entryDetailMenuButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Edit");
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->title(), "&Edit");
    const QList<QAction*> items = button->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "&Modify Entry");
    EXPECT_EQ(items[1]->text(), "&Delete Entry");
    EXPECT_EQ(items[2]->text(), "Create D&uplicate");
    // The menu items are the very QAction objects found by name, so the menu and any other trigger
    // share one handler and one enabled state.
    EXPECT_EQ(items[0], Action(*screen, "modifyShownEntry"));
    EXPECT_EQ(items[1], Action(*screen, "deleteShownEntry"));
    EXPECT_EQ(items[2], Action(*screen, "duplicateShownEntry"));
}

TEST_F(EntryDetailTest, ReadOnlyLogLeavesOnlySteppingEnabled) {
    for (int i = 0; i < 2; ++i) {
        LogEntry entry = NewEntry();
        AddRow(entry);
    }
    // With two rows the dialog opens on row 0, so nextEntry stays enabled in both modes while the
    // three editing actions follow readOnly.
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        EntryDetailDialog screen(
            nullptr, m_context, [this](int r) { return RecordIndexOfRow(r); }, readOnly);
        screen.ShowRow(0, m_rowCount - 1);
        for (const char* name : {"modifyShownEntry", "deleteShownEntry", "duplicateShownEntry"}) {
            EXPECT_EQ(Action(screen, name)->isEnabled(), !readOnly) << name;
        }
        EXPECT_TRUE(Action(screen, "nextEntry")->isEnabled());
    }
}

} // namespace
} // namespace fellstride::entrytest
