#include "platform/qt/Prompts.h"
#include "platform/qt/ScriptedPrompts.h"
#include "tests/gui_support/QtTestApp.h"

#include <gtest/gtest.h>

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

    EXPECT_EQ(AppPrompts().Message(nullptr, "Q1", "C", Prompts::Icon::Question, Buttons::YesNo),
              Answer::Yes);
    EXPECT_EQ(AppPrompts().Input(nullptr, "Add", "Name:", "", 5),
              std::optional<QString>("Trail running"));
    EXPECT_EQ(AppPrompts().Message(nullptr, "Q2", "C", Prompts::Icon::Question, Buttons::YesNo),
              Answer::No);
    EXPECT_EQ(AppPrompts().Input(nullptr, "Rename", "Name:", "old", 20), std::nullopt);
    EXPECT_EQ(AppPrompts().OpenFile(nullptr, "/tmp", "*.dat"),
              std::optional<QString>("/tmp/log.dat"));

    EXPECT_TRUE(m_prompts.AllAnswersUsed());
    EXPECT_TRUE(m_prompts.Unexpected().empty());
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList({"Q1", "Q2"}));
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
        EXPECT_EQ(AppPrompts().Message(nullptr, "?", "C", Prompts::Icon::None, c.buttons),
                  c.answer);
    }
    EXPECT_EQ(AppPrompts().Input(nullptr, "T", "P", "", 10), std::nullopt);
    EXPECT_EQ(AppPrompts().OpenFile(nullptr, "", ""), std::nullopt);
    EXPECT_EQ(m_prompts.Unexpected().size(), 5u);
}

} // namespace
} // namespace fellstride
