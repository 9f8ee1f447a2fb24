/*
 * Runs the event, equipment, activity and category list commands, with their editor driven from
 * inside its own modal loop. The tests check that Cancel leaves the edited data untouched and that
 * OK writes the edited list back. Each test queues the editor's answers and inputs before the
 * command starts. The fixture's TearDown fails any prompt left without an answer and any answer
 * left unused.
 */
#include "ListsTestSupport.h"

#include "dialogs/ListCommands.h"
#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "res/EditListTemplate.h"
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <functional>

namespace fellstride::test {
namespace {

using Answer = Prompts::Answer;

// The editor's own modal loop runs the commands; the action is done once the
// editor is up and has to close it.
void WhenEditorRuns(std::function<void(ListEditDialog&)> action) {
    // A zero-delay timer fires only once an event loop spins, and here that loop is the editor's
    // modal exec. The action must close the editor, or the command never returns.
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* editor = qobject_cast<ListEditDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        action(*editor);
    });
}

class RunListCommandsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        m_appInfo = MakeDefaultAppInfo();
        m_appInfo.AddEvent(u"Marathon");
        m_appInfo.AddEvent(u"Relay");
        m_appInfo.AddEquipment(u"Trainers");
        m_appInfo.AddEquipment(u"Spikes");
    }

    // Deletes the second row, adds an item (a full list does not offer it) and
    // renames the first that may be renamed ("Run" may not), then leaves with
    // the given button.
    void EditThenClose(const ControlId& closeButton, bool listIsFull = false) {
        WhenEditorRuns([this, closeButton, listIsFull](ListEditDialog& editor) {
            Select(editor, 1);
            m_prompts.QueueAnswer(Answer::Yes);
            Click(editor, res::kEditListDelete);
            // A full list never asks for a name, so an input queued for it would stay unused and
            // fail TearDown.
            if (!listIsFull) {
                m_prompts.QueueInput(QStringLiteral("Added"));
            }
            Click(editor, res::kEditListAddNew);
            Select(editor, listIsFull ? 2 : 0);
            m_prompts.QueueInput(QStringLiteral("Renamed"));
            Click(editor, res::kEditListRename);
            Click(editor, closeButton);
        });
    }

    AppInfoBlock m_appInfo{};
    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
};

struct BlockCommand {
    const char* name;
    bool (*run)(QWidget*, SettingsStore&, AppInfoBlock&, const EntryUse&);
    bool listIsFull; // the activity list always is
};

const BlockCommand kBlockCommands[] = {
    {"Activity", RunActivityList, true},
    {"Event", RunEventList, false},
    {"Equipment", RunEquipmentList, false},
};

TEST_F(RunListCommandsTest, CancelLeavesTheBlockAsItWas) {
    for (const BlockCommand& command : kBlockCommands) {
        SCOPED_TRACE(command.name);
        const AppInfoBlock before = m_appInfo;
        EditThenClose(res::kEditListCancel, command.listIsFull);
        // The command gets a null parent and an empty EntryUse, and Cancel makes it return false.
        // memcmp then requires every byte of the block to equal the copy taken before the run.
        EXPECT_FALSE(command.run(nullptr, m_settings, m_appInfo, {}));
        EXPECT_EQ(std::memcmp(&before, &m_appInfo, sizeof m_appInfo), 0);
    }
}

TEST_F(RunListCommandsTest, OkWritesTheListBack) {
    EditThenClose(res::kEditListOk);
    EXPECT_TRUE(RunEventList(nullptr, m_settings, m_appInfo));
    // OK also saves the editor's size under the key "ListEditor".
    EXPECT_GT(m_settings.Read(setting::DialogSize, u"ListEditor").width, 0);
    // Of Marathon and Relay, row 1 (Relay) was deleted, "Added" was appended and Marathon was
    // renamed, which leaves two events. The new event is expected to carry id 3.
    EXPECT_EQ(m_appInfo.EventCount(), 2);
    EXPECT_EQ(m_appInfo.EventName(0), u"Renamed");
    EXPECT_EQ(m_appInfo.EventName(1), u"Added");
    EXPECT_EQ(m_appInfo.eventIds[1], 3);
}

TEST_F(RunListCommandsTest, CancelLeavesTheCategoriesAsTheyWere) {
    QTemporaryDir dir;
    LogDocument log;
    // A missing file loads as kErrNewDatabase. CreateNewContent then gives the log its content,
    // followed by the two categories and a record filed under category 2.
    ASSERT_EQ(log.Load(dir.filePath(QStringLiteral("log.dat")).toStdU16String()).code,
              kErrNewDatabase);
    ASSERT_TRUE(log.CreateNewContent().Ok());
    ASSERT_TRUE(log.ApplyCategoryItems({{u"Work", 1}, {u"Race", 2}}).empty());
    RawRecord record;
    record.SetId(1);
    record.SetCategory(2);
    ASSERT_EQ(log.Store().AddRecord(record), 0);

    EditThenClose(res::kEditListCancel);
    EXPECT_FALSE(RunCategoryList(nullptr, m_settings, log));

    const CategoryTable& categories = *log.Store().Categories();
    // The count, both names and the record's category must read as they did before the editor ran.
    EXPECT_EQ(categories.GetCount(), 3);
    EXPECT_EQ(categories.GetCategory(1)->GetNameText(), u"Work");
    EXPECT_EQ(categories.GetCategory(2)->GetNameText(), u"Race");
    EXPECT_EQ(log.Store().Records().RecordAtPosition(0)->GetCategory(), 2);
}

} // namespace
} // namespace fellstride::test
