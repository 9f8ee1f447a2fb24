#pragma once

// A log on disk in a temporary folder, opened and saved the way the main view
// does it, with settings in memory and scripted prompts.

#include "dialogs/EntrySheet.h"
#include "model/DisplayPrefs.h"
#include "model/LogEntry.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/ScriptedPrompts.h"
#include "tests/support/TestLog.h"
#include "ui/LogContext.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace fellstride::entrytest {

using test::TestLog;

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new entry with the date 2004-06-15, not yet in the log.
    LogEntry NewEntry();
    // Decodes the record at that index of log.
    LogEntry ReadEntry(TestLog& log, int index, std::u16string* notes = nullptr);
    EntrySheetContext SheetContext(TestLog& log);
    LogContext DetailContext(TestLog& log);
    std::u16string DataFile() const { return m_path; }

    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    SettingsStore m_settings{m_profile};
    DisplayPrefs m_prefs;
    std::u16string m_path;
    std::unique_ptr<TestLog> m_log;
};

} // namespace fellstride::entrytest
