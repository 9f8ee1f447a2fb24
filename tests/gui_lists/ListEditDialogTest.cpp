/*
 * Tests ListEditDialog on its own over three events with ids 4, 7 and 9, with the counter at 10.
 * The tests cover which buttons it enables, how it checks, trims and refuses names, the questions
 * its prompts show, and which id a new item takes. Every action is a click, or a call to OnRename
 * or OnHelp, preceded by queuing in m_prompts each name or answer the action will ask for. Items()
 * and NextId() are then read back. NewIdTest runs the id choice through a table of counter, range
 * and reserved cases.
 */
#include "ListsTestSupport.h"

#include "platform/core/AnsiText.h"
#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fellstride::test {
namespace {

using Answer = Prompts::Answer;

class ListEditDialogTest : public ListsTest {
protected:
    // Three events with ids 4, 7 and 9; the counter stands at 10.
    void SetUp() override {
        ListsTest::SetUp();
        m_editor.SetItems({{u"Marathon", 4}, {u"10K", 7}, {u"Relay", 9}});
        m_editor.SetNextId(10);
    }

    // The texts are the Event list's, the list holds 16 items, and a name holds at most 12
    // characters.
    ListEditDialog m_editor{EventListTexts(), 16, 12, nullptr};
};

TEST_F(ListEditDialogTest, ShowsCaptionItemsAndNoSelection) {
    EXPECT_EQ(m_editor.windowTitle(), QStringLiteral("Edit List"));
    EXPECT_EQ(FindControl<QLabel>(&m_editor, res::kEditListCaption)->text(),
              QStringLiteral("Event List"));
    EXPECT_EQ(Rows(m_editor), (QStringList{"Marathon", "10K", "Relay"}));
    EXPECT_EQ(FindControl<QListWidget>(&m_editor, res::kEditListItems)->currentRow(), -1);
    EXPECT_TRUE(FindControl<QPushButton>(&m_editor, res::kEditListHelp)->isHidden());
}

// Rename and Delete need a selection, Add New room in the list: without it they
// are not offered rather than answering with an error box.
TEST_F(ListEditDialogTest, ButtonsThatCannotSucceedAreDisabled) {
    // A list of capacity 3 that already holds three items is full, so Add New stays grey whatever
    // is selected.
    ListEditDialog full(EventListTexts(), 3, 12, nullptr);
    full.SetItems({{u"A", 1}, {u"B", 2}, {u"C", 3}});
    const struct {
        ListEditDialog* editor;
        int row;
        bool add;
        bool renameAndDelete;
    } cases[] = {
        {&m_editor, -1, true, false},
        {&m_editor, 1, true, true},
        {&full, -1, false, false},
        {&full, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Select(*c.editor, c.row);
        EXPECT_EQ(FindControl<QPushButton>(c.editor, res::kEditListAddNew)->isEnabled(), c.add);
        for (const ControlId& id : {res::kEditListRename, res::kEditListDelete}) {
            EXPECT_EQ(FindControl<QPushButton>(c.editor, id)->isEnabled(), c.renameAndDelete);
        }
    }
    // After a delete nothing is selected, and Rename and Delete go grey again.
    Select(m_editor, 1);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(m_editor, res::kEditListDelete);
    EXPECT_FALSE(FindControl<QPushButton>(&m_editor, res::kEditListDelete)->isEnabled());
    // The Help button is hidden, and calling its handler anyway raises the kErrorNoHelp program
    // error.
    ExpectProgramError(res::kErrorNoHelp, [&] { m_editor.OnHelp(); });
}

// Names are trimmed; blank, over-long and duplicate names are refused with a
// reason, and characters the file cannot hold are named first.
TEST_F(ListEditDialogTest, NamesAreTrimmedAndCheckedBeforeTheyAreTaken) {
    // A null message means no second box is expected, so no answer is queued. Every case restores
    // the three items and clears the prompt log, so cases cannot affect each other.
    struct Case {
        const char* typed;
        const char16_t* stored; // nullptr: refused
        const char* message;
        Answer answer;
    };
    const Case cases[] = {
        {"  Relay 2  ", u"Relay 2", nullptr, Answer::Ok},
        {"   ", nullptr, "A name cannot be blank.", Answer::Ok},
        {"Thirteen char", nullptr, "A name in the Event list holds at most 12 characters.",
         Answer::Ok},
        {"10K", nullptr, "The Event list already holds \"10K\".", Answer::Ok},
        {" Relay", nullptr, "The Event list already holds \"Relay\".", Answer::Ok},
        {"Wald Łódź", nullptr, "Ł ź", Answer::No},
        {"Wald Łódź", u"Wald ?ód?", "Ł ź", Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_editor.SetItems({{u"Marathon", 4}, {u"10K", 7}, {u"Relay", 9}});
        m_prompts.ClearShown();
        m_prompts.QueueInput(QString::fromUtf8(c.typed));
        if (c.message != nullptr) {
            m_prompts.QueueAnswer(c.answer);
        }
        Click(m_editor, res::kEditListAddNew);
        const std::vector<ListItem> items = m_editor.Items();
        if (c.stored == nullptr) {
            EXPECT_EQ(items.size(), 3u);
        } else {
            ASSERT_EQ(items.size(), 4u);
            // The item is passed through WideToAnsi and back, so the comparison is against what
            // the file would actually hold.
            EXPECT_EQ(QString::fromStdU16String(AnsiToWide(WideToAnsi(items.back().text))),
                      QString::fromStdU16String(c.stored));
        }
        if (c.message != nullptr) {
            // Shown()[0] is the name prompt itself; the refusal or warning is the second box.
            ASSERT_EQ(m_prompts.Shown().size(), 2u);
            EXPECT_TRUE(m_prompts.Shown()[1].text.contains(QString::fromUtf8(c.message)))
                << m_prompts.Shown()[1].text.toStdString();
        }
    }
    // A rename may keep the item's own name.
    Select(m_editor, 1);
    // "10K " trims to the row's own name, which is not counted as a duplicate.
    m_prompts.QueueInput(QStringLiteral("10K "));
    Click(m_editor, res::kEditListRename);
    EXPECT_EQ(m_editor.Items()[1].text, u"10K");
}

TEST_F(ListEditDialogTest, AddNewAsksForTheNameAndTakesTheCounter) {
    m_prompts.QueueInput(QStringLiteral("Trail Run"));
    Click(m_editor, res::kEditListAddNew);

    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    const ScriptedPrompts::ShownPrompt& shown = m_prompts.Shown().front();
    EXPECT_EQ(shown.caption, QStringLiteral("Add New Event"));
    EXPECT_EQ(shown.text, QStringLiteral("Please enter a name for the new Event:"));
    EXPECT_EQ(shown.initialText, QString());
    // The prompt's limit is the 12 characters given to the constructor.
    EXPECT_EQ(shown.maxChars, 12);
    EXPECT_EQ(m_editor.Items().back().text, u"Trail Run");
    // The new item takes the counter's value, 10, and the counter moves to 11.
    EXPECT_EQ(m_editor.Items().back().id, 10);
    EXPECT_EQ(m_editor.NextId(), 11);
}

TEST_F(ListEditDialogTest, EmptyOrCancelledNamesChangeNothing) {
    m_prompts.QueueInput(QString());
    // An empty string and a cancel, given as nullopt, both add nothing. The counter staying at 10
    // shows that no id was used up.
    m_prompts.QueueInput(std::nullopt);
    Click(m_editor, res::kEditListAddNew);
    Click(m_editor, res::kEditListAddNew);
    Select(m_editor, 1);
    m_prompts.QueueInput(QString());
    Click(m_editor, res::kEditListRename);

    EXPECT_EQ(Rows(m_editor), (QStringList{"Marathon", "10K", "Relay"}));
    EXPECT_EQ(m_editor.NextId(), 10);
}

TEST_F(ListEditDialogTest, RenameKeepsTheIdAndOffersTheOldText) {
    Select(m_editor, 1);
    m_prompts.QueueInput(QStringLiteral("5K"));
    Click(m_editor, res::kEditListRename);

    // Shown().front() is the rename prompt, which starts from the row's current text; the item
    // keeps id 7.
    const ScriptedPrompts::ShownPrompt& shown = m_prompts.Shown().front();
    EXPECT_EQ(shown.caption, QStringLiteral("Rename Event"));
    EXPECT_EQ(shown.text, QStringLiteral("Please enter a new name for the Event:"));
    EXPECT_EQ(shown.initialText, QStringLiteral("10K"));
    EXPECT_EQ(m_editor.Items()[1].text, u"5K");
    EXPECT_EQ(m_editor.Items()[1].id, 7);
}

TEST_F(ListEditDialogTest, DoubleClickRenames) {
    auto* list = FindControl<QListWidget>(&m_editor, res::kEditListItems);
    m_editor.show();
    ASSERT_NE(list, nullptr);
    const QRect row = list->visualItemRect(list->item(2));
    m_prompts.QueueInput(QStringLiteral("Relay 4x400"));
    // The single click selects row 2 first; the double-click then renames it with the queued name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(m_editor.Items()[2].text, u"Relay 4x400");
}

TEST_F(ListEditDialogTest, DeleteAsksAndMovesTheLaterItemsUp) {
    // Counts are keyed by id. Id 4, "Marathon", has 208 entries, and the given sentence follows
    // the count in the question.
    m_editor.SetEntryCounts({{4, 208}, {7, 1}}, QStringLiteral("They will show no event."));
    Select(m_editor, 0);
    m_prompts.QueueAnswer(Answer::No);
    Click(m_editor, res::kEditListDelete);
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    const ScriptedPrompts::ShownPrompt& shown = m_prompts.Shown().front();
    EXPECT_EQ(shown.caption, QStringLiteral("Confirm Removal"));
    EXPECT_EQ(shown.text,
              QStringLiteral("Are you sure you want to remove \"Marathon\" from the Event list?"
                             "\n\n208 entries use it. They will show no event."));
    EXPECT_EQ(shown.icon, Prompts::Icon::Question);
    // No is the default button, and answering No leaves all three items.
    EXPECT_EQ(shown.buttons, Prompts::Buttons::YesNoDefaultNo);
    EXPECT_EQ(m_editor.Items().size(), 3u);

    Select(m_editor, 0);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(m_editor, res::kEditListDelete);
    const std::vector<ListItem> items = m_editor.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, u"10K");
    EXPECT_EQ(items[0].id, 7);
    // The later items move up with their ids unchanged: 7 and 9 become rows 0 and 1.
    EXPECT_EQ(items[1].id, 9);
    EXPECT_EQ(Rows(m_editor), (QStringList{"10K", "Relay"}));
}

TEST_F(ListEditDialogTest, TheListsOwnQuestionReplacesTheStandardOne) {
    m_editor.SetRemoveQuestion(QStringLiteral("Really?"));
    Select(m_editor, 2);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(m_editor, res::kEditListDelete);
    // Id 9 has no count, so "No entry uses it." follows the list's own question.
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"Really?\n\nNo entry uses it."});
    EXPECT_EQ(m_editor.Items().size(), 2u);
}

// A list that is not in placeholder mode removes an item whatever its name.
TEST_F(ListEditDialogTest, PlaceholderLookingNamesAreRemovedLikeAnyOther) {
    // This list is not in placeholder mode, so an item named like a placeholder is really removed
    // instead of blanked.
    m_editor.SetItems({{u"1 - Not used", 3}});
    Select(m_editor, 0);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(m_editor, res::kEditListDelete);
    EXPECT_TRUE(m_editor.Items().empty());
}

// Each case gives the counter before the click, the ids already in the list, the largest id
// allowed, ids that must not be given, the id the new item should take, and the counter after it.
struct IdCase {
    const char* name;
    std::uint16_t nextId;
    std::vector<std::uint16_t> itemIds;
    std::uint16_t maxId;
    std::vector<std::uint16_t> reserved;
    std::uint16_t expectedId;
    std::uint16_t expectedNext;
};

class NewIdTest : public ListsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(NewIdTest, NewItemGetsAFreeId) {
    const IdCase& c = GetParam();
    // The list holds up to 30 items of up to 15 characters, so room is never the limit here.
    ListEditDialog editor(EquipmentListTexts(), 30, 15, nullptr);
    std::vector<ListItem> items;
    for (const std::uint16_t id : c.itemIds) {
        items.push_back(ListItem{u"Item", id});
    }
    editor.SetItems(items);
    editor.SetNextId(c.nextId);
    editor.SetIdRange(c.maxId, c.reserved);

    m_prompts.QueueInput(QStringLiteral("New"));
    Click(editor, res::kEditListAddNew);

    ASSERT_EQ(editor.Items().size(), c.itemIds.size() + 1);
    EXPECT_EQ(editor.Items().back().id, c.expectedId);
    EXPECT_EQ(editor.NextId(), c.expectedNext);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, NewIdTest,
    ::testing::Values(IdCase{"FreshCounterStartsAtOne", 0, {}, 0xFFFF, {}, 1, 2},
                      IdCase{"LastSixteenBitIdWrapsTheCounter", 0xFFFF, {5}, 0xFFFF, {}, 0xFFFF, 0},
                      IdCase{"WrappedCounterSkipsIdsInUse", 0, {1, 2, 4}, 0xFFFF, {}, 3, 4},
                      IdCase{"CounterOnAnIdInUseMovesOn", 7, {7, 8}, 0xFFFF, {}, 9, 10},
                      IdCase{
                          "ByteIdsRestartFromTheLowestUnused", 256, {1, 2, 4, 255}, 255, {}, 3, 4},
                      IdCase{"ReservedIdsAreSkipped", 256, {1, 255}, 255, {2, 3}, 4, 5}),
    [](const ::testing::TestParamInfo<IdCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace fellstride::test
