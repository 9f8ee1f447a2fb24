#include "WindowTestSupport.h"

#include "model/LogDocument.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtSettingsProfile.h"
#include "res/CommandIds.h"
#include "res/DataEntryPrefsTemplate.h"
#include "res/EditListTemplate.h"
#include "store/CPcMgr.h"
#include "ui/CLogListCtrl.h"
#include "ui/CMainFrame.h"
#include "ui/CMainView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace fellstride::uitest {
namespace {

using Answer = Prompts::Answer;

// The command's own modal loop runs the action once its dialog is up.
void WhenDialogRuns(std::function<void(QDialog&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

class EditMenuCommandTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500, .category = 1},
                                         {.date = {2004, 5, 2}, .hundredths = 600, .category = 1}});
        ASSERT_TRUE(Start());
    }

    bool HasColumn(const QString& title) const {
        for (int section = 0; section < List().Model().columnCount(); ++section) {
            if (List().Model().headerData(section, Qt::Horizontal).toString() == title) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EditMenuCommandTest, RemovedCategoryIsSavedWithItsEntriesInUntitled) {
    WhenDialogRuns([this](QDialog& editor) {
        FindControl<QListWidget>(&editor, res::kEditListItems)->setCurrentRow(0);
        m_prompts.QueueAnswer(Answer::Yes);
        FindControl<QPushButton>(&editor, res::kEditListDelete)->click();
        editor.accept();
    });
    Frame().OnCommand(res::kCmdCategoryList);

    LogDocument saved;
    ASSERT_TRUE(saved.Load(DefaultDataPath().toStdU16String()).Ok());
    EXPECT_EQ(saved.Store().GetCategoryMgr()->GetCount(), 1);
    EXPECT_EQ(saved.Store().RecordAtPosition(0)->GetCategory(), 0);
    EXPECT_EQ(saved.Store().RecordAtPosition(1)->GetCategory(), 0);
    EXPECT_FALSE(Frame().windowTitle().endsWith("(*)"));
}

TEST_F(EditMenuCommandTest, PreferencesDropTheColumnOfAFieldNoLongerRecorded) {
    ASSERT_TRUE(HasColumn("Heartrate"));
    WhenDialogRuns([](QDialog& sheet) {
        FindControl<QCheckBox>(&sheet, res::kPrefHeartRateId)->setChecked(false);
        sheet.accept();
    });
    m_prompts.QueueAnswer(Answer::Ok); // the columns-removed message
    Frame().OnCommand(res::kCmdPreferences);

    EXPECT_FALSE(HasColumn("Heartrate"));
    EXPECT_TRUE(HasColumn("Date"));
    ASSERT_EQ(m_prompts.MessageTexts().size(), 1u);
    EXPECT_TRUE(m_prompts.MessageTexts()[0].startsWith("One or more items"));
    QtSettingsProfile profile;
    EXPECT_EQ(SettingsStore(profile).ReadSettingNumber(SettingId::HeartRate), 0);
    EXPECT_TRUE(Frame().CommandBar()->isVisibleTo(&Frame()));
}

} // namespace
} // namespace fellstride::uitest
