#include "platform/qt/CInputBoxDlg.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/InputBoxTemplate.h"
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

    auto* edit = FindControl<QLineEdit>(&dialog, kInputBoxText);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Rename Activity");
    EXPECT_EQ(FindControl<QLabel>(&dialog, kInputBoxPrompt)->text(),
              "Please enter a new name for the Activity:");
    EXPECT_EQ(edit->maxLength(), 8);
    EXPECT_EQ(edit->selectedText(), "Cycling");

    edit->setText("Mountain biking");
    EXPECT_EQ(edit->text(), "Mountain");
    FindControl<QPushButton>(&dialog, kInputBoxOk)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "Mountain");
}

TEST_F(InputBoxTest, CancelKeepsTheInitialText) {
    CInputBoxDlg dialog(20);
    dialog.SetText("Run");
    FindControl<QLineEdit>(&dialog, kInputBoxText)->setText("Walk");
    FindControl<QPushButton>(&dialog, kInputBoxCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Text(), "Run");
}

} // namespace
} // namespace fellstride
