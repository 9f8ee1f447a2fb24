#pragma once

// A log on disk in a temporary folder, opened and saved the way the main view
// does it, with settings in memory and scripted prompts.

#include "dialogs/DataEntrySheet.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/LogEntry.h"
#include "model/MemoryProfile.h"
#include "model/SettingsStore.h"
#include "platform/qt/ScriptedPrompts.h"
#include "store/CPcMgr.h"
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

// One data file: created in memory with the default block and "Untitled", or
// read back from the file an earlier log saved.
class TestLog {
public:
    explicit TestLog(std::u16string path);

    CPcMgr& Store() { return *m_pStore; }
    AppInfoBlock& AppInfo() { return *m_pAppInfo; }
    bool Created() const { return m_bCreated; }

    void AddCategory(int position, const char16_t* name);
    // Adds a record for the entry and its notes; returns its record index.
    int AddEntry(LogEntry& entry, const std::u16string& notes, int category = 0);
    // The record at that index, or an empty record when there is none.
    RawRecord Record(int index) const;
    // Writes the whole file as the view's save does; 0 on success.
    int Save();

private:
    std::unique_ptr<CPcMgr> m_pStore;
    AppInfoBlock* m_pAppInfo = nullptr;
    bool m_bCreated = false;
};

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
