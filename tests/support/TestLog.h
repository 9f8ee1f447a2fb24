#pragma once

// A log for a test, started through the program's new-log sequence (header,
// default program block, the category "Untitled") and filled with categories
// and entries from plain values. It lives in memory, or belongs to a data file
// that Save writes; a log made for an existing file reads that file instead.

#include "EntryValues.h"

#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "store/DataFileStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

namespace test {

struct CategoryValues {
    int position = 0;
    std::u16string name{};
    int id = 0;
};

class TestLog {
public:
    // A log in memory; Save is not for it.
    TestLog();
    explicit TestLog(std::u16string_view path);

    LogDocument& Document() { return m_log; }
    DataFileStore& Store() { return m_log.Store(); }
    const DataFileStore& Store() const { return m_log.Store(); }
    AppInfoBlock& AppInfo() { return m_log.AppInfo(); }
    // True when the log was started new, false when it was read from its file.
    bool Created() const { return m_created; }

    void AddCategory(int position, std::u16string_view name, int id);
    // A category whose id is its position, as in a new log.
    void AddCategory(int position, std::u16string_view name) {
        AddCategory(position, name, position);
    }
    void RemoveCategory(int id);
    // Appends the entry as a record with the next free id; returns its index.
    int Add(const EntryValues& values);
    int Add(LogEntry entry, std::u16string_view notes, int category = 0);
    // The record at that index, or an empty record when there is none.
    RawRecord Record(int index) const;
    // Writes the whole file as the program saves; 0 on success.
    int Save();

private:
    LogDocument m_log;
    bool m_created = false;
};

// The entry's record bytes, as the entry sheet would write them.
std::vector<std::uint8_t> EntryRecordBytes(const EntryValues& values, const AppInfoBlock& appInfo);
// Appends the entry to a store the program holds; returns the store's result.
int AddEntryRecord(DataFileStore& store, const AppInfoBlock& appInfo, const EntryValues& values);
// Writes a new log at path with the categories and entries; fails the test when
// it cannot be saved.
void WriteTestLog(std::u16string_view path, const std::vector<CategoryValues>& categories,
                  const std::vector<EntryValues>& entries);

} // namespace test
} // namespace fellstride
