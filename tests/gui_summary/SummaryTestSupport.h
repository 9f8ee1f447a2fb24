#pragma once

// A small log built straight through the store, with its settings, filters and a
// fixed "today", for the filter and Summary Screen tests. Every test gets
// scripted prompts; a QApplication exists before the first test, created after
// the XDG folders point into a temporary folder.

#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/core/LocalDate.h"
#include "platform/qt/ScriptedPrompts.h"
#include "store/CPcMgr.h"
#include "ui/LogContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace fellstride::test {

struct EntrySpec {
    LocalDate date;
    int hundredths = 0; // distance in hundredths of the entry's unit
    bool km = false;
    int minutes = 0;
    int activity = 0;
    int weight = 0;
    bool weightKg = false;
    int category = 0;
    std::uint16_t equipmentId = 0;
    std::uint16_t eventId = 0;
};

class TestLog {
public:
    explicit TestLog(LocalDate today);

    // The category "Untitled" is at position 0 from the start.
    void AddCategory(int position, std::u16string_view name);
    void RemoveCategory(int position);
    void Add(const EntrySpec& spec);
    LogContext Context();

    MemoryProfile profile;
    SettingsStore settings{profile};
    AppInfoBlock appInfo = MakeDefaultAppInfo();
    DisplayPrefs prefs;
    Filters filters;
    FixedClock clock;
    std::unique_ptr<CPcMgr> store;

private:
    std::uint32_t m_nextId = 1;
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
