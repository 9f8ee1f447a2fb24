#pragma once

// Shared set-up of the list editor tests: scripted prompts for every test. A
// global environment provides the QApplication, created after the XDG folders
// point into a temporary folder.

#include "dialogs/ListEditDialog.h"
#include "platform/qt/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace fellstride::test {

class ListsTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppPrompts(&m_prompts); }
    void TearDown() override {
        EXPECT_TRUE(m_prompts.Unexpected().empty()) << "a prompt had no queued answer";
        EXPECT_TRUE(m_prompts.AllAnswersUsed());
        SetAppPrompts(nullptr);
    }

    // Selects a row of the list box, as a tap would.
    static void Select(ListEditDialog& editor, int row);
    static QStringList Rows(const ListEditDialog& editor);
    static void Click(ListEditDialog& editor, const ControlId& buttonId);

    // Runs action, which must show program error id and no other prompt.
    void ExpectProgramError(int id, const std::function<void()>& action);

    ScriptedPrompts m_prompts;
};

} // namespace fellstride::test
