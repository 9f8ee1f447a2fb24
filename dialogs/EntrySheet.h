#pragma once

// The two-page sheet through which every entry is created and changed.

#include <QDialog>
#include <QStringList>
#include <string>

class QTabWidget;

namespace fellstride {

class EntryFieldsPage;
class EntryNotesPage;
class LogDocument;
class LogEntry;
class SettingsStore;
struct AppInfoBlock;
struct EntryDraft;

struct EntrySheetContext {
    QWidget* owner = nullptr;
    QWidget* commandBar = nullptr; // disabled while the sheet is up
    const LogDocument* log = nullptr;
    // The log's block: OK remembers the entry's location in it.
    AppInfoBlock* appInfo = nullptr;
    SettingsStore* settings = nullptr;
};

// Runs the sheet titled "New Log Entry" or "Edit Log Entry" over the draft. On
// OK the draft holds the typed values and true is returned; the caller stores
// it in the log. Cancel leaves the draft and the log as they were.
bool RunDataEntrySheet(const EntrySheetContext& context, bool newMode, EntryDraft& draft);

// The sheet itself: the "Data Entry" and "Notes" pages with OK and Cancel. It is
// started when constructed; accept() takes the values as OK does and closes.
class EntrySheet : public QDialog {
public:
    // context must hold the log, its block and the settings.
    EntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry, int& category,
               std::u16string& notes);

    EntryFieldsPage& DataEntryPage() { return *m_fieldsPage; }
    EntryNotesPage& NotesPage() { return *m_notesPage; }
    void accept() override;
    // Asks first when the user typed anything.
    void reject() override;

private:
    void OnPageChanged(int page);
    void AddPageKeys();
    bool IsChanged();

    std::u16string& m_notes;
    QStringList m_loadedValues;
    std::u16string m_loadedNotes;
    QTabWidget* m_tabs = nullptr;
    EntryFieldsPage* m_fieldsPage = nullptr;
    EntryNotesPage* m_notesPage = nullptr;
};

} // namespace fellstride
