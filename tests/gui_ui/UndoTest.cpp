// Undo and redo of entry and list changes: every step is saved as the change
// was, and a step that would overwrite another program's change is refused.

#include "WindowTestSupport.h"

#include "model/LogDocument.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"
#include "res/DataEntryTemplate.h"
#include "store/CategoryTable.h"
#include "store/DataFileStore.h"
#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// The entries of the saved file in store order, "location category", and its
// category count.
std::vector<std::string> Saved(const QString& path) {
    // Loads the file into a fresh LogDocument of its own, so the snapshot is what is on disk, not
    // the window's memory. A file that fails to load gives an empty vector, with no categories
    // line, so it can never equal a real state.
    LogDocument log;
    std::vector<std::string> entries;
    if (!log.Load(path.toStdU16String()).Ok()) {
        return entries;
    }
    // Entries are listed by store position; a position whose ReadEntry fails is skipped without
    // any mark in the snapshot.
    for (int position = 0; position < log.RecordCount(); ++position) {
        EntryDraft draft;
        if (log.ReadEntry(position, draft).Ok()) {
            entries.push_back(ToQString(draft.entry.GetLocation()).toStdString() + " " +
                              std::to_string(draft.category));
        }
    }
    // The category count goes last so that a category list change alters the snapshot even when no
    // entry line changes.
    entries.push_back("categories " + std::to_string(log.Store().Categories()->GetCount()));
    return entries;
}

// Each test starts from a two-entry file at the default path: Park in category 0 and Hill in
// category 1.
class UndoTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The welcome setting is written before Start; an unscripted welcome prompt would be
        // reported by TearDown as unexpected.
        SkipWelcome();
        // The file is written before Start so that the application opens it at startup.
        WriteLogFile(
            DefaultDataPath(),
            {{.date = {2004, 5, 1}, .hundredths = 500, .location = u"Park"},
             {.date = {2004, 5, 2}, .hundredths = 600, .category = 1, .location = u"Hill"}});
        ASSERT_TRUE(Start());
    }

    // Runs a command whose entry sheet is confirmed, after typing location
    // when one is given.
    void RunWithSheet(Command command, const QString& location = {}) {
        // The handler is queued before OnCommand because OnCommand blocks in the sheet's modal
        // loop, and the zero timer only fires inside that loop.
        WhenDialogRuns([location](QDialog& sheet) {
            // An empty location leaves the sheet's fields as the command filled them, as the
            // Duplicate step needs.
            if (!location.isEmpty()) {
                FindControl<QComboBox>(&sheet, res::kEntryLocationId)->setEditText(location);
            }
            sheet.accept();
        });
        Frame().OnCommand(command);
    }

    QString MenuText(Command command) const {
        // Emitting aboutToShow does what opening the Edit menu does before the action's text is
        // read.
        auto* menu = Frame().findChild<QMenu*>(QStringLiteral("editMenu"));
        emit menu->aboutToShow();
        return Frame().CommandAction(command)->text();
    }
};

TEST_F(UndoTest, EveryStepBackAndForwardIsSaved) {
    // states[0] is the file as written, and states[i] is the file after i changes.
    std::vector<std::vector<std::string>> states{Saved(DefaultDataPath())};
    const std::vector<std::function<void()>> changes = {
        [this] {
            List().SelectRow(0);
            RunWithSheet(Command::EditEntry, QStringLiteral("Ridge"));
        },
        [this] { RunWithSheet(Command::NewEntry, QStringLiteral("Lake")); },
        [this] {
            List().SelectRow(0);
            RunWithSheet(Command::DuplicateEntry);
        },
        [this] {
            List().SelectRow(1);
            View().DeleteSelectedEntry();
        },
        [this] { RemoveFirstCategory(); },
    };
    // Each change is followed at once by a snapshot of the file, so each step must be saved as it
    // happens.
    for (const auto& change : changes) {
        change();
        states.push_back(Saved(DefaultDataPath()));
        // Without this check two equal snapshots in a row would let an undo that does nothing
        // still pass.
        ASSERT_NE(states.back(), states[states.size() - 2]);
    }
    EXPECT_EQ(MenuText(Command::Undo), "&Undo Category List");

    // With five changes, step runs from 5 down to 1. The first undo must restore states[4], the
    // file as it was before the category was removed.
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        Frame().OnCommand(Command::Undo);
        EXPECT_EQ(Saved(DefaultDataPath()), states[step - 1]) << "undo to " << step - 1;
    }
    EXPECT_FALSE(Frame().CommandAction(Command::Undo)->isEnabled());
    // After every step is undone, the first change in redo order is the edit.
    EXPECT_EQ(MenuText(Command::Redo), "&Redo Edit Entry");
    for (std::size_t step = 1; step < states.size(); ++step) {
        Frame().OnCommand(Command::Redo);
        EXPECT_EQ(Saved(DefaultDataPath()), states[step]) << "redo to " << step;
    }
    EXPECT_FALSE(Frame().CommandAction(Command::Redo)->isEnabled());
    // Shown may be empty. Otherwise the last prompt must not be the Undo refusal that the other
    // test expects.
    EXPECT_TRUE(m_prompts.Shown().empty() || m_prompts.Shown().back().caption != "Undo");
    EXPECT_FALSE(Frame().windowTitle().endsWith("(*)"));
}

// An undo would have put our entry back over what another program saved in it.
TEST_F(UndoTest, EntryChangedElsewhereSinceIsLeftAsItIs) {
    List().SelectRow(0);
    RunWithSheet(Command::EditEntry, QStringLiteral("Ridge"));
    // The display row maps to a store position, which need not match the row number.
    const int position = View().RecordIndexOfRow(0);
    // The other program is imitated by writing through the document directly, outside the undo
    // steps, and then committing to the file.
    EntryDraft theirs;
    ASSERT_TRUE(View().Log().ReadEntry(position, theirs).Ok());
    theirs.entry.SetLocation(u"Theirs");
    ASSERT_TRUE(View().Log().ReplaceEntry(position, theirs).Ok());
    View().CommitChanges(true);
    const std::vector<std::string> before = Saved(DefaultDataPath());
    // Earlier prompts are cleared so that only the undo's prompt is counted. The one Ok answer
    // must be used, or TearDown fails.
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Answer::Ok);

    Frame().OnCommand(Command::Undo);

    // The refusal gives exactly one prompt. The file stays at what the other program saved, and
    // the refused step is dropped, so Undo is disabled.
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].caption, "Undo");
    EXPECT_EQ(Saved(DefaultDataPath()), before);
    EXPECT_FALSE(Frame().CommandAction(Command::Undo)->isEnabled());
}

} // namespace
} // namespace fellstride::uitest
