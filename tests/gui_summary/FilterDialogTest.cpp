/*
 * Checks the filter dialog that MakeFilterDialog builds for each filter kind, and the command that
 * runs it modally. Load fills the dialog's Choice combo with "All" and the named items of the
 * kind, and selects the line of the current filter value. Apply turns the selected line back into
 * a value, which Value returns, -1 standing for All. A current value that matches no line raises a
 * program error and leaves no line selected. RunFilterCommand writes the chosen value into the
 * log's filters only when the dialog is closed with OK.
 */
#include "SummaryTestSupport.h"

#include "platform/qt/DialogBuilder.h"
#include "res/FilterTemplate.h"
#include "res/ProgramErrors.h"
#include "ui/FilterCommands.h"
#include "ui/FilterDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace fellstride::test {

namespace {

// Collects the combo's lines in order so a whole list can be compared at once.
QStringList Lines(const QComboBox& combo) {
    QStringList lines;
    for (int i = 0; i < combo.count(); ++i) {
        lines.append(combo.itemText(i));
    }
    return lines;
}

class FilterDialogTest : public GuiTest {
protected:
    FilterDialogTest() {
        log.AddCategory(3, u"Races", 103);
        log.AppInfo().SetActivityName(5, u"Swim");
        // Another writer's name in a slot that no entry can refer to.
        log.AppInfo().SetActivityName(8, u"Yoga");
        log.AppInfo().AddEquipment(u"Shoes A");
        log.AppInfo().AddEquipment(u"Shoes B");
    }

    // Load fills and preselects the choice. The dialog is returned without being shown, so tests
    // can set lines and call Apply on it directly.
    std::unique_ptr<FilterDialog> StartedDialog(FilterKind kind) {
        auto dialog = MakeFilterDialog(nullptr, kind, log.Context());
        dialog->Load();
        return dialog;
    }

    // Answers the next modal filter dialog: picks line and presses OK or Cancel.
    static void AnswerNextDialog(int line, const ControlId& buttonId) {
        // The dialog runs modally inside the command under test, so the answer is scheduled for
        // the next turn of the event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [line, buttonId] {
            auto* dialog = qobject_cast<FilterDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->Choice()->setCurrentIndex(line);
            FindControl<QPushButton>(dialog, buttonId)->click();
        });
    }

    ScreenLog log{{2003, 9, 10}};
};

TEST_F(FilterDialogTest, OffersAllAndTheNamedItemsAndHandsBackTheirValues) {
    struct Case {
        FilterKind kind;
        QStringList lines;
        std::vector<int> values; // of each line, "All" first
    };
    // Category 0 shows as "Untitled", and activity slots 0 to 3 have names without being set here,
    // while Swim fills slot 5. No event was added, so Event offers only All.
    const Case cases[] = {
        {FilterKind::Category, {"All", "Untitled", "Races"}, {-1, 0, 3}},
        // Activity slot 4 has no name and is left out, as is slot 8, beyond
        // what an entry holds.
        {FilterKind::Activity,
         {"All", "Run", "Hike/Walk", "Bike", "Other", "Swim"},
         {-1, 0, 1, 2, 3, 5}},
        {FilterKind::Equipment, {"All", "Shoes A", "Shoes B"}, {-1, 0, 1}},
        {FilterKind::Event, {"All"}, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FilterKindWord(c.kind).toStdString());
        const auto dialog = StartedDialog(c.kind);
        ASSERT_EQ(Lines(*dialog->Choice()), c.lines);
        for (int line = 0; line < static_cast<int>(c.values.size()); ++line) {
            dialog->Choice()->setCurrentIndex(line);
            // Value is read after Apply, since Apply is what turns the selected line into a value.
            dialog->Apply();
            EXPECT_EQ(dialog->Value(), c.values[static_cast<std::size_t>(line)]) << line;
        }
    }
}

TEST_F(FilterDialogTest, PreselectsTheCurrentValue) {
    struct Case {
        FilterKind kind;
        int value;
        int line; // -1: nothing selected, after program error 1001
    };
    // Category 7, activity 4 and equipment 29 name no line, so each of them selects nothing and
    // raises the error.
    const Case cases[] = {
        {FilterKind::Category, -1, 0},
        {FilterKind::Category, 3, 2},
        {FilterKind::Category, 7, -1},
        {FilterKind::Activity, 0, 1},
        {FilterKind::Activity, 5, 5},
        {FilterKind::Activity, 4, -1},
        {FilterKind::Equipment, 1, 2},
        {FilterKind::Equipment, 29, -1},
        // No event exists: 0 must not pass for a match of an unused slot.
        {FilterKind::Event, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FilterKindWord(c.kind).toStdString() + " " + std::to_string(c.value));
        FilterValue(log.filters, c.kind) = c.value;
        std::unique_ptr<FilterDialog> dialog;
        // A negative line means Load raises the error, which ExpectProgramError answers; a valid
        // value must raise no prompt at all.
        if (c.line < 0) {
            ExpectProgramError(res::kErrorSelectionOutOfRange,
                               [&] { dialog = StartedDialog(c.kind); });
        } else {
            // ClearShown empties the record, so Shown() holds only what this Load raised.
            m_prompts.ClearShown();
            dialog = StartedDialog(c.kind);
            EXPECT_TRUE(m_prompts.Shown().empty());
        }
        EXPECT_EQ(dialog->Choice()->currentIndex(), c.line);
        dialog->Apply();
        // With no line selected, Apply gives -1, the All value, and not the value the dialog was
        // loaded with.
        EXPECT_EQ(dialog->Value(), c.line < 0 ? -1 : c.value);
    }
}

TEST_F(FilterDialogTest, ExplainsTheKindInTheFilterOptionDialog) {
    const auto dialog = StartedDialog(FilterKind::Equipment);
    EXPECT_EQ(dialog->windowTitle(), "Filter Option");
    const QString expected =
        "Select which Equipment you want to filter by.  The log screen and the summary screen "
        "will ignore any data which does not match the selected Equipment.\n"
        "To modify the list items, Select \"Equipment List...\" from the Edit menu.";
    EXPECT_EQ(dialog->Explanation(), expected);
    EXPECT_EQ(FindControl<QLabel>(dialog.get(), res::kFilterExplanationId)->text(), expected);
}

TEST_F(FilterDialogTest, CommandSetsTheFilterOnOkOnly) {
    log.filters.category = 0;
    AnswerNextDialog(2, res::kFilterCancelId);
    EXPECT_FALSE(RunFilterCommand(nullptr, FilterKind::Category, log.Context()));
    EXPECT_EQ(log.filters.category, 0);

    AnswerNextDialog(2, res::kFilterOkId);
    EXPECT_TRUE(RunFilterCommand(nullptr, FilterKind::Category, log.Context()));
    EXPECT_EQ(log.filters.category, 3);

    AnswerNextDialog(0, res::kFilterOkId);
    EXPECT_TRUE(RunFilterCommand(nullptr, FilterKind::Category, log.Context()));
    EXPECT_EQ(log.filters.category, -1);
}

} // namespace

} // namespace fellstride::test
