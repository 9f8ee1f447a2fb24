/*
 * Drives InputBox through its line edit and buttons while the application's prompts are a
 * ScriptedPrompts, so any message the box raises is recorded rather than shown. The fixture
 * installs the scripted prompts before each test. After each test it fails if a prompt found no
 * queued answer, then removes them. The tests show that the limit given to the constructor caps
 * typing and pasting without a message, that OK with longer text raises one message and keeps the
 * box open, and that Cancel leaves Text() at the value set before editing.
 */
#include "platform/qt/InputBox.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/InputBoxTemplate.h"
#include "platform/qt/ScriptedPrompts.h"
#include "tests/gui_support/QtTestApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace fellstride {
namespace {

class InputBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
    void SetUp() override { SetAppPrompts(&m_prompts); }
    void TearDown() override {
        // Unexpected() holds the prompts that found nothing queued, so a message the test did not
        // script fails here.
        EXPECT_TRUE(m_prompts.Unexpected().empty());
        SetAppPrompts(nullptr);
    }

    ScriptedPrompts m_prompts;
};

TEST_F(InputBoxTest, ShowsTitlePromptAndSelectedLimitedText) {
    InputBox dialog(8);
    dialog.SetTitle("Rename Activity");
    dialog.SetPrompt("Please enter a new name for the Activity:");
    dialog.SetText("Cycling");
    dialog.show();

    auto* edit = FindControl<QLineEdit>(&dialog, kInputBoxText);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Rename Activity");
    EXPECT_EQ(FindControl<QLabel>(&dialog, kInputBoxPrompt)->text(),
              "Please enter a new name for the Activity:");
    EXPECT_EQ(edit->selectedText(), "Cycling");

    // Typing stops at the limit, and a paste that would pass it is refused whole.
    edit->clear();
    // With a limit of 8, the keystrokes of "Mountain biking" stop after "Mountain", its first 8
    // characters.
    QTest::keyClicks(edit, "Mountain biking");
    EXPECT_EQ(edit->text(), "Mountain");
    QGuiApplication::clipboard()->setText("Tandem");
    edit->setCursorPosition(3);
    // Pasting "Tandem" at position 3 would make 14 characters, so nothing of it goes in, not even
    // the part that would fit.
    edit->paste();
    EXPECT_EQ(edit->text(), "Mountain");
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());

    // Text beyond the limit the caller put there is refused with a message,
    // and the box stays open with the text as it was.
    edit->setText("Mountain biking");
    // The over-limit message is answered Ok ahead of the click, or TearDown would find it
    // unexpected.
    m_prompts.QueueAnswer(Prompts::Answer::Ok);
    FindControl<QPushButton>(&dialog, kInputBoxOk)->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{"This text holds at most 8 characters."});
    EXPECT_EQ(edit->text(), "Mountain biking");

    edit->setText("Mountain");
    FindControl<QPushButton>(&dialog, kInputBoxOk)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), "Mountain");
}

TEST_F(InputBoxTest, CancelKeepsTheInitialText) {
    InputBox dialog(20);
    dialog.SetText("Run");
    FindControl<QLineEdit>(&dialog, kInputBoxText)->setText("Walk");
    FindControl<QPushButton>(&dialog, kInputBoxCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Text(), "Run");
}

} // namespace
} // namespace fellstride
