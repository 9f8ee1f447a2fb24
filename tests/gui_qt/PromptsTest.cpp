#include "platform/qt/Prompts.h"
#include "platform/qt/ScriptedPrompts.h"
#include "res/ProgramErrors.h"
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

TEST_F(PromptsTest, ProgramErrorShowsNumberAndFullTableText) {
    constexpr int kNotInTheTable = 4242;
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {res::kErrorInvalidDataFile, "Error 1010 Invalid data filename."},
        {res::kErrorNothingSelected, "Error 1015 No entry is selected."},
        {res::kErrorCannotRemove, "Error 1017 Can't remove that item from the list."},
        // Longer than 100 characters: shown in full.
        {res::kErrorListOutOfStep,
         "Error 1007 There was a synchronization problem encountered while editing the "
         "list.  You should exit and restart the program."},
        {res::kErrorWrongPlatform,
         "Error 1014 This program is designed to operate on PocketPC 2002, which is not "
         "the version of OS detected.  The program may not operate correctly or some "
         "features may be disabled."},
        {kNotInTheTable, "Error 4242 "},
    };
    for (const auto& c : cases) {
        m_prompts.QueueAnswer(Answer::Ok);
        ShowProgramError(c.id);
    }
    ASSERT_EQ(m_prompts.Shown().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& shown = m_prompts.Shown()[i];
        EXPECT_EQ(shown.text, QString::fromUtf8(cases[i].text));
        EXPECT_EQ(shown.caption, "Program Error");
        EXPECT_EQ(shown.icon, Prompts::Icon::Warning);
        EXPECT_EQ(shown.buttons, Buttons::Ok);
    }
    EXPECT_TRUE(m_prompts.Unexpected().empty());
}

TEST_F(PromptsTest, ScriptedAnswersAreUsedInOrderAcrossKinds) {
    m_prompts.QueueAnswer(Answer::Yes);
    m_prompts.QueueAnswer(Answer::No);
    m_prompts.QueueInput(QStringLiteral("Trail running"));
    m_prompts.QueueInput(std::nullopt);
    m_prompts.QueueFile(QStringLiteral("/tmp/log.dat"));

    EXPECT_EQ(AppPrompts().Message(nullptr, "Q1", "C", Prompts::Icon::Question, Buttons::YesNo),
              Answer::Yes);
    EXPECT_EQ(AppPrompts().Input(nullptr, "Add", "Name:", "", 5), std::optional<QString>("Trail"));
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
