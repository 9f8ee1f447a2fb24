#pragma once

// A small log in memory with its settings, filters and a fixed "today", for the
// filter and Summary Screen tests. Every test gets scripted prompts; a
// QApplication exists before the first test, created after the XDG folders
// point into a temporary folder.

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogItemFile.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/LocalDate.h"
#include "platform/qt/ScriptedPrompts.h"
#include "tests/support/TestLog.h"
#include "ui/LogContext.h"

#include <gtest/gtest.h>

#include <functional>

namespace fellstride::test {

// The test log with the settings, filters and fixed "today" the screens read.
class ScreenLog : public TestLog {
public:
    explicit ScreenLog(LocalDate today) : clock(today) {}

    LogContext Context();

    MemoryProfile profile;
    SettingsStore settings{profile};
    LogItemFile items{std::string()}; // in memory
    SettingsStore itemSettings{items};
    DisplayPrefs prefs;
    Filters filters;
    FixedClock clock;
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppPrompts(&m_prompts); }
    void TearDown() override {
        EXPECT_TRUE(m_prompts.Unexpected().empty()) << "a prompt had no queued answer";
        EXPECT_TRUE(m_prompts.AllAnswersUsed());
        SetAppPrompts(nullptr);
    }

    // Runs action, expecting exactly the program error id (answered in advance).
    void ExpectProgramError(int id, const std::function<void()>& action);

    ScriptedPrompts m_prompts;
};

} // namespace fellstride::test
