#include "platform/qt/CInputBoxDlg.h"
#include "platform/qt/DialogBuilder.h"
#include "res/InputBoxTemplate.h"
#include "tests/gui_support/QtTestApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fellstride {
namespace {

class InputBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

TEST_F(InputBoxTest, ShowsTitlePromptAndSelectedLimitedText) {
    CInputBoxDlg dialog(8);
    dialog.SetTitle("Rename Activity");
    dialog.SetPrompt("Please enter a new name for the Activity:");
    dialog.SetText("Cycling");
    dialog.show();

    auto* edit = FindControl<QLineEdit>(&dialog, res::kInputBoxText);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Rename Activity");
    EXPECT_EQ(FindControl<QLabel>(&dialog, res::kInputBoxPrompt)->text(),
              "Please enter a new name for the Activity:");
    EXPECT_EQ(edit->maxLength(), 8);
    EXPECT_EQ(edit->selectedText(), "Cycling");

    edit->setText("Mountain biking");
    EXPECT_EQ(edit->text(), "Mountain");
    FindControl<QPushButton>(&dialog, res::kInputBoxOk)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "Mountain");
}

TEST_F(InputBoxTest, CancelKeepsTheInitialText) {
    CInputBoxDlg dialog(20);
    dialog.SetText("Run");
    FindControl<QLineEdit>(&dialog, res::kInputBoxText)->setText("Walk");
    FindControl<QPushButton>(&dialog, res::kInputBoxCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Text(), "Run");
}

} // namespace
} // namespace fellstride
