/*
 * Tests the event and equipment editors, whose items carry ids as well as slots. A delete moves
 * later items up with their ids, a new item takes the next id from the counter, a name is stored
 * whole or not at all, and slots with no id are dropped. Every test builds an editor over
 * m_appInfo, edits through clicks whose answers and names are queued in m_prompts first, and then
 * stores the items back and reads the slots and ids.
 */
#include "ListsTestSupport.h"

#include "platform/qt/DialogBuilder.h"

#include <QPushButton>

#include "dialogs/ListEditors.h"
#include "model/AppInfoBlock.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"

namespace fellstride::test {
namespace {

using Answer = Prompts::Answer;

class IdListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        m_appInfo = MakeDefaultAppInfo();
    }

    void DeleteRow(ListEditDialog& editor, int row) {
        Select(editor, row);
        m_prompts.QueueAnswer(Answer::Yes);
        Click(editor, res::kEditListDelete);
    }

    void AddNew(ListEditDialog& editor, const QString& name) {
        m_prompts.QueueInput(name);
        Click(editor, res::kEditListAddNew);
    }

    AppInfoBlock m_appInfo{};
};

TEST_F(IdListTest, FullEventListTakesOneMoreAfterADelete) {
    for (int i = 0; i < kEventSlots; ++i) {
        // AddEvent returns the slot it filled, so slots fill in order until all kEventSlots are
        // used and Add New is greyed out.
        ASSERT_EQ(m_appInfo.AddEvent(QStringLiteral("Event %1").arg(i + 1).toStdU16String()), i);
    }
    // The counter and the fourth event's id are read before editing, to show that later items keep
    // their ids and the new one takes the counter.
    const std::uint16_t nextId = m_appInfo.nextEventId;
    const std::uint16_t fourthId = m_appInfo.eventIds[3];
    auto editor = MakeEventEditor(nullptr, m_appInfo);
    EXPECT_FALSE(FindControl<QPushButton>(editor.get(), res::kEditListAddNew)->isEnabled());

    // Deleting row 2 leaves 15 items, and "Event 4" moves up into slot 2 with its old id.
    DeleteRow(*editor, 2);
    EXPECT_EQ(editor->Items().size(), 15u);
    AddNew(*editor, QStringLiteral("Relay"));
    StoreEventItems(*editor, m_appInfo);

    EXPECT_EQ(m_appInfo.EventCount(), kEventSlots);
    EXPECT_EQ(m_appInfo.EventName(2), u"Event 4");
    EXPECT_EQ(m_appInfo.eventIds[2], fourthId);
    // The new name lands in the last slot, 15, under the old counter value, and the counter moves
    // on by one.
    EXPECT_EQ(m_appInfo.EventName(15), u"Relay");
    EXPECT_EQ(m_appInfo.eventIds[15], nextId);
    EXPECT_EQ(m_appInfo.nextEventId, nextId + 1);
    EXPECT_EQ(m_appInfo.FindEventSlot(3), -1);
}

TEST_F(IdListTest, ReAddedEquipmentGetsANewIdAndOldEntriesLoseIt) {
    m_appInfo.AddEquipment(u"Trainers");
    m_appInfo.AddEquipment(u"Spikes");
    const std::uint16_t oldId = m_appInfo.equipmentIds[0];
    const std::uint16_t spikesId = m_appInfo.equipmentIds[1];
    auto editor = MakeEquipmentEditor(nullptr, m_appInfo);

    DeleteRow(*editor, 0);
    AddNew(*editor, QStringLiteral("Trainers"));
    StoreEquipmentItems(*editor, m_appInfo);

    EXPECT_EQ(m_appInfo.EquipmentCount(), 2);
    EXPECT_EQ(m_appInfo.FindEquipmentSlot(oldId), -1);
    EXPECT_EQ(m_appInfo.EquipmentName(m_appInfo.FindEquipmentSlot(spikesId)), u"Spikes");
    // The last id handed out is nextEquipmentId - 1. The re-added "Trainers" holds it, so an entry
    // still pointing at the old id no longer finds a slot.
    const int slot = m_appInfo.FindEquipmentSlot(m_appInfo.nextEquipmentId - 1);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(m_appInfo.EquipmentName(slot), u"Trainers");
    EXPECT_NE(m_appInfo.equipmentIds[slot], oldId);
}

// A name longer than its slot is refused, never cut; one that fits fills it.
TEST_F(IdListTest, RenamedEquipmentKeepsItsIdAndNamesFitTheirSlots) {
    m_appInfo.AddEquipment(u"Trainers");
    const std::uint16_t id = m_appInfo.equipmentIds[0];
    auto editor = MakeEquipmentEditor(nullptr, m_appInfo);
    Select(*editor, 0);
    // The 21-character name raises the limit box, answered with Ok, and the row keeps "Trainers".
    // The 15-character name that follows is accepted.
    m_prompts.QueueInput(QStringLiteral("Racing flats, size 44"));
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    Click(*editor, res::kEditListRename);
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList{"A name in the Equipment list holds at most 15 characters."});
    EXPECT_EQ(editor->Items()[0].text, u"Trainers");
    Select(*editor, 0);
    m_prompts.QueueInput(QStringLiteral("Racing flats 44"));
    Click(*editor, res::kEditListRename);
    StoreEquipmentItems(*editor, m_appInfo);

    EXPECT_EQ(m_appInfo.equipmentIds[0], id);
    EXPECT_EQ(m_appInfo.EquipmentName(0), u"Racing flats 44");
    // Fifteen characters fill the name field, and element 15 is still zero.
    EXPECT_EQ(m_appInfo.equipmentNames[0][15], 0);
}

// Items behind an empty slot (from another writer) are shown and kept, not lost.
TEST_F(IdListTest, ItemsBehindAGapAreKeptAndTheListCompacted) {
    m_appInfo.AddEvent(u"Marathon");
    m_appInfo.AddEvent(u"Relay");
    m_appInfo.AddEvent(u"Cross");
    // A zero id marks slot 1 as empty. The editor hides it, and the store moves "Cross" into slot
    // 1 with its own id and clears slot 2.
    m_appInfo.eventIds[1] = 0;
    auto editor = MakeEventEditor(nullptr, m_appInfo);
    EXPECT_EQ(Rows(*editor), (QStringList{"Marathon", "Cross"}));

    StoreEventItems(*editor, m_appInfo);
    EXPECT_EQ(m_appInfo.EventCount(), 2);
    EXPECT_EQ(m_appInfo.EventName(1), u"Cross");
    EXPECT_EQ(m_appInfo.eventIds[1], 3);
    EXPECT_EQ(m_appInfo.EventName(2), u"");
}

} // namespace
} // namespace fellstride::test
