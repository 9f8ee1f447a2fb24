#include "ListsTestSupport.h"

#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace fellstride::test {

namespace {

// The application lives from before the first test to after the last one and is
// destroyed before the exit handlers run: left to them it would outlive statics
// that its input devices still use.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", qPrintable(m_home.path() + "/config"), 1);
        setenv("XDG_DATA_HOME", qPrintable(m_home.path() + "/data"), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_home;
    int m_argc = 1;
    char m_name[16] = "gui_lists_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const g_pQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

void ListsTest::Select(CEditListDlg& editor, int row) {
    FindControl<QListWidget>(&editor, res::kEditListItems)->setCurrentRow(row);
}

QStringList ListsTest::Rows(const CEditListDlg& editor) {
    const auto* list = FindControl<QListWidget>(&editor, res::kEditListItems);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
    }
    return rows;
}

void ListsTest::Click(CEditListDlg& editor, int buttonId) {
    FindControl<QPushButton>(&editor, buttonId)->click();
}

void ListsTest::ExpectProgramError(int id, const std::function<void()>& action) {
    m_prompts.ClearShown();
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    action();
    ASSERT_EQ(m_prompts.Shown().size(), 1u);
    EXPECT_EQ(m_prompts.Shown().front().caption, QStringLiteral("Program Error"));
    EXPECT_EQ(m_prompts.Shown().front().text, ProgramErrorText(id));
}

} // namespace fellstride::test
