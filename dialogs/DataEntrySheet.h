#pragma once

// The two-page sheet through which every entry is created and changed.

#include <string>

class QWidget;

namespace fellstride {

class CPcMgr;
class LogEntry;
class RawRecord;
class SettingsStore;
struct AppInfoBlock;

struct EntrySheetContext {
    QWidget* owner = nullptr;
    QWidget* commandBar = nullptr; // hidden while the sheet is up
    CPcMgr* store = nullptr;
    AppInfoBlock* appInfo = nullptr;
    SettingsStore* settings = nullptr;
};

// Runs the sheet titled "New Log Entry" or "Edit Log Entry". On OK the entry,
// the record and notes hold the typed values and the store's record has been
// replaced (ModifyRecord); returns true. Cancel stores nothing and returns false.
bool RunDataEntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry,
                       RawRecord& record, std::u16string& notes);

} // namespace fellstride
