#pragma once

// The two-page sheet through which every entry is created and changed.

#include <QDialog>
#include <string>

class QTabWidget;

namespace fellstride {

class CDataEntryDlg;
class CNotesDlg;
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

// The sheet itself: the "Data Entry" and "Notes" pages with OK and Cancel. It is
// started when constructed; accept() stores as OK does and closes the sheet.
class DataEntrySheet : public QDialog {
public:
    // context must hold the store, the program's block and the settings.
    DataEntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry,
                   RawRecord& record, std::u16string& notes);

    CDataEntryDlg& DataEntryPage() { return *m_pDataEntry; }
    CNotesDlg& NotesPage() { return *m_pNotes; }
    void accept() override;

private:
    void OnPageChanged(int page);

    const EntrySheetContext& m_context;
    LogEntry& m_entry;
    RawRecord& m_record;
    std::u16string& m_notes;
    QTabWidget* m_pTabs = nullptr;
    CDataEntryDlg* m_pDataEntry = nullptr;
    CNotesDlg* m_pNotes = nullptr;
};

} // namespace fellstride
