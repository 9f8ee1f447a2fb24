/*
 * Tests the activity list editor built over a default app info block: its eight fixed rows, which
 * buttons it enables, the question it asks before a removal, and how StoreActivityItems writes the
 * rows back into numbered slots. Each test acts through the ListEditDialog. Any typed name or
 * answer is queued in m_prompts before the click that asks for it. StoreActivityItems then copies
 * the rows into m_appInfo, and the test reads that slot by slot.
 */
#include "ListsTestSupport.h"

#include "dialogs/ListEditors.h"
#include "dialogs/ProgramError.h"
#include "model/AppInfoBlock.h"
#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"

#include <QPushButton>

namespace fellstride::test {
namespace {

using Answer = Prompts::Answer;

// A new file's activities: "Run", "Hike/Walk", "Bike", "Other", slots 4-7 unused.
class ActivityListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        m_appInfo = MakeDefaultAppInfo();
        m_editor = MakeActivityEditor(nullptr, m_appInfo);
    }

    // The name is queued first, because the click asks for it at once.
    void Rename(int row, const QString& text) {
        Select(*m_editor, row);
        m_prompts.QueueInput(text);
        Click(*m_editor, res::kEditListRename);
    }

    QPushButton* Button(const ControlId& id) const {
        return FindControl<QPushButton>(m_editor.get(), id);
    }

    AppInfoBlock m_appInfo{};
    std::unique_ptr<ListEditDialog> m_editor;
};

TEST_F(ActivityListTest, ShowsEightRowsWithNumberedPlaceholders) {
    EXPECT_EQ(Rows(*m_editor), (QStringList{"Run", "Hike/Walk", "Bike", "Other", "5 - Not used",
                                            "6 - Not used", "7 - Not used", "8 - Not used"}));
}

// "Add New" could only fail (the list always holds eight rows), and "Run" can be
// neither renamed nor removed: those buttons are not offered.
TEST_F(ActivityListTest, OnlyButtonsThatCanSucceedAreOffered) {
    // A row of -1 means nothing is selected. Row 0 is "Run", and rows 1 and 7 are an ordinary name
    // and a placeholder.
    const struct {
        int row;
        bool rename;
        bool remove;
    } cases[] = {{-1, false, false}, {0, false, false}, {1, true, true}, {7, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Select(*m_editor, c.row);
        EXPECT_FALSE(Button(res::kEditListAddNew)->isEnabled());
        EXPECT_EQ(Button(res::kEditListRename)->isEnabled(), c.rename);
        EXPECT_EQ(Button(res::kEditListDelete)->isEnabled(), c.remove);
    }
    // A double tap on "Run" offers no rename either.
    Select(*m_editor, 0);
    // Calling OnRename directly follows the double-tap path, which does not depend on the button's
    // enabled state; an empty prompt log proves it asked nothing.
    m_editor->OnRename();
    EXPECT_TRUE(m_prompts.Shown().empty());
}

// The question says how many entries use the activity and that a later name
// in its place takes them over.
TEST_F(ActivityListTest, DeletingAnActivityPutsItsPlaceholderBack) {
    EntryUse use;
    // 208 entries are counted against slot 2, "Bike", and the editor is rebuilt so the question
    // can quote that count.
    use.activities[2] = 208;
    m_editor = MakeActivityEditor(nullptr, m_appInfo, use);
    Select(*m_editor, 2);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(*m_editor, res::kEditListDelete);
    EXPECT_EQ(Rows(*m_editor)[2], QStringLiteral("3 - Not used"));
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList{"Are you sure you want to remove \"Bike\" from the Activity list?\n\n"
                          "208 entries use it. They keep its place: an activity named there "
                          "later takes them over."});

    // Slot 2 is empty, while slots 1 and 3 keep their names: the delete did not move the later
    // slots up.
    StoreActivityItems(*m_editor, m_appInfo);
    EXPECT_EQ(m_appInfo.ActivityName(2), u"");
    EXPECT_EQ(m_appInfo.ActivityName(1), u"Hike/Walk");
    EXPECT_EQ(m_appInfo.ActivityName(3), u"Other");
}

TEST_F(ActivityListTest, DeletingAPlaceholderBlanksItWithoutAQuestion) {
    Select(*m_editor, 5);
    Click(*m_editor, res::kEditListDelete);
    EXPECT_TRUE(m_prompts.Shown().empty());
    // The rename after the delete shows that the emptied row 5 now reads as an empty string, not
    // as its placeholder.
    Rename(1, QStringLiteral("Walk"));
    EXPECT_EQ(Rows(*m_editor)[5], QString());

    StoreActivityItems(*m_editor, m_appInfo);
    EXPECT_EQ(m_appInfo.ActivityName(5), u"");
    EXPECT_EQ(m_appInfo.ActivityName(1), u"Walk");
}

TEST_F(ActivityListTest, RenamingWritesNamesBackToTheirSlots) {
    Rename(4, QStringLiteral("Swim"));
    // Renaming to a placeholder's text is taken as emptying the slot, as the slot 3 check below
    // confirms.
    Rename(3, QStringLiteral("4 - Not used")); // its own placeholder: the slot empties
    // Slot 8 lies past the editor's eight rows; setting it directly shows that the store leaves
    // such slots alone.
    m_appInfo.SetActivityName(8, u"Kept");

    StoreActivityItems(*m_editor, m_appInfo);
    EXPECT_EQ(m_appInfo.ActivityName(4), u"Swim");
    EXPECT_EQ(m_appInfo.ActivityName(3), u"");
    EXPECT_EQ(m_appInfo.ActivityName(0), u"Run");
    EXPECT_EQ(m_appInfo.ActivityName(8), u"Kept");
    EXPECT_EQ(m_appInfo.ActivityName(5), u"");
}

TEST_F(ActivityListTest, ItemsOutOfStepAreReportedAndLeftAlone) {
    std::vector<ListItem> items = m_editor->Items();
    // Swapping rows 1 and 2 puts two items out of their slots. One error box appears for each, so
    // two Ok answers are queued, and both names stay where they were.
    std::swap(items[1], items[2]);
    m_editor->SetItems(items);
    m_prompts.QueueAnswer(Answer::Ok);
    m_prompts.QueueAnswer(Answer::Ok);
    StoreActivityItems(*m_editor, m_appInfo);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(2, ProgramErrorText(res::kErrorListOutOfStep)));
    EXPECT_EQ(m_appInfo.ActivityName(1), u"Hike/Walk");
    EXPECT_EQ(m_appInfo.ActivityName(2), u"Bike");
}

} // namespace
} // namespace fellstride::test
