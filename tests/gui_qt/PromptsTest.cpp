/*
 * Checks the Prompts interface in two forms. ScriptedPrompts, installed as the application's
 * prompts by the fixture, answers Message, Input, OpenFile, SaveFile and Choose from queues the
 * test fills. WidgetPrompts shows a real QMessageBox. The scripted tests show that each kind of
 * prompt takes its own queued answers in order, that each prompt is recorded in Shown() with its
 * texts and limits, and that a prompt with nothing queued is recorded in Unexpected() and gets an
 * answer that commits to nothing. The widget test answers each box from a zero-delay timer,
 * because Choose does not return until its box closes.
 */
#include "platform/qt/Prompts.h"
#include "platform/qt/ScriptedPrompts.h"
#include "platform/qt/WidgetPrompts.h"
#include "tests/gui_support/QtTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace fellstride {
namespace {

using Answer = Prompts::Answer;
using Buttons = Prompts::Buttons;

class PromptsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
    void SetUp() override { SetAppPrompts(&m_prompts); }
    void TearDown() override { SetAppPrompts(nullptr); }

    ScriptedPrompts m_prompts;
};

TEST_F(PromptsTest, ScriptedAnswersAreUsedInOrderAcrossKinds) {
    m_prompts.QueueAnswer(Answer::Yes);
    m_prompts.QueueAnswer(Answer::No);
    m_prompts.QueueInput(QStringLiteral("Trail running"));
    m_prompts.QueueInput(std::nullopt);
    m_prompts.QueueFile(QStringLiteral("/tmp/log.dat"));

    // Kinds are interleaved: the first Message takes Yes and the first Input takes "Trail
    // running", so an input in the queue does not use up a queued message answer.
    EXPECT_EQ(AppPrompts().Message(nullptr, "Q1", "C", Prompts::Icon::Question, Buttons::YesNo),
              Answer::Yes);
    EXPECT_EQ(AppPrompts().Input(nullptr, "Add", "Name:", "", 5),
              std::optional<QString>("Trail running"));
    EXPECT_EQ(AppPrompts().Message(nullptr, "Q2", "C", Prompts::Icon::Question, Buttons::YesNo),
              Answer::No);
    // The queued nullopt is handed back as the result of the second Input.
    EXPECT_EQ(AppPrompts().Input(nullptr, "Rename", "Name:", "old", 20), std::nullopt);
    EXPECT_EQ(AppPrompts().OpenFile(nullptr, "/tmp", "*.dat"),
              std::optional<QString>("/tmp/log.dat"));

    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    EXPECT_TRUE(m_prompts.Unexpected().empty());
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList({"Q1", "Q2"}));
    // Five prompts were recorded in call order, so index 3 is the Rename input, kept with its
    // initial text and its limit.
    ASSERT_EQ(m_prompts.Shown().size(), 5u);
    EXPECT_EQ(m_prompts.Shown()[3].initialText, "old");
    EXPECT_EQ(m_prompts.Shown()[3].maxChars, 20);
}

TEST_F(PromptsTest, UnqueuedPromptsAreRecordedAndGetTheSafeAnswer) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::YesNo, Answer::No},
        {Buttons::OkCancel, Answer::Cancel},
    };
    for (const auto& c : cases) {
        // With nothing queued, an Ok box gets Ok, YesNo gets No and OkCancel gets Cancel.
        EXPECT_EQ(AppPrompts().Message(nullptr, "?", "C", Prompts::Icon::None, c.buttons),
                  c.answer);
    }
    EXPECT_EQ(AppPrompts().Input(nullptr, "T", "P", "", 10), std::nullopt);
    EXPECT_EQ(AppPrompts().OpenFile(nullptr, "", ""), std::nullopt);
    EXPECT_EQ(AppPrompts().SaveFile(nullptr, "", ""), std::nullopt);
    EXPECT_EQ(AppPrompts().Choose(nullptr, "?", "C", Prompts::Icon::None, {"A", "B"}),
              std::nullopt);
    // Seven calls with nothing queued, three messages and four other prompts, give seven entries.
    EXPECT_EQ(m_prompts.Unexpected().size(), 7u);
}

// A choice is queued by its text and answered with its place; one the box does
// not offer is a mistake of the test, answered as Cancel.
TEST_F(PromptsTest, ScriptedChoicesAreTakenByTheirText) {
    const QStringList choices{"Try Again", "Choose Another File...", "Quit Without Saving"};
    m_prompts.QueueChoice(QStringLiteral("Quit Without Saving"));
    m_prompts.QueueChoice(std::nullopt);
    m_prompts.QueueChoice(QStringLiteral("Retry"));
    // "Quit Without Saving" is at place 2 in choices, so Choose returns 2.
    EXPECT_EQ(AppPrompts().Choose(nullptr, "Q", "C", Prompts::Icon::Warning, choices), 2);
    EXPECT_EQ(AppPrompts().Choose(nullptr, "Q", "C", Prompts::Icon::Warning, choices),
              std::nullopt);
    // A queued nullopt is a scripted answer, so it is not counted as unexpected.
    EXPECT_TRUE(m_prompts.Unexpected().empty());
    EXPECT_EQ(AppPrompts().Choose(nullptr, "Q", "C", Prompts::Icon::Warning, choices),
              std::nullopt);
    // "Retry" is not among the choices, so unlike the queued nullopt it is recorded as unexpected.
    EXPECT_EQ(m_prompts.Unexpected().size(), 1u);
    EXPECT_EQ(m_prompts.Shown()[0].choices, choices);
}

// On screen, each choice is a button, and Escape goes back.
TEST(WidgetPromptsTest, ChoiceButtonsAnswerTheirPlaceAndEscapeGoesBack) {
    test::EnsureQtApplication();
    const QStringList choices{"Try Again", "Choose Another File...", "Quit Without Saving"};
    // answerWith schedules act for the next turn of the event loop. By then Choose has opened its
    // box as the active modal widget; run at once, act would find no box.
    const auto answerWith = [](const std::function<void(QMessageBox&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            act(*box);
        });
    };
    WidgetPrompts prompts;
    // Each pass clicks the button whose text is choices[index] and expects that index back from
    // Choose.
    for (int index = 0; index < choices.size(); ++index) {
        answerWith([&](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == choices[index]) {
                    button->click();
                }
            }
        });
        EXPECT_EQ(prompts.Choose(nullptr, "Q", "C", Prompts::Icon::Warning, choices), index);
    }
    answerWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.Choose(nullptr, "Q", "C", Prompts::Icon::Warning, choices), std::nullopt);
}

} // namespace
} // namespace fellstride
