#pragma once

// The main window's client. It holds the open log's session (which owns the
// log, its lock and its file) and is the window's side of it: it asks what the
// session leaves to the user, shows what it says, and refills the screens. It
// shows the Log Screen or the Summary Screen, keeps the four filters and
// carries out the entry commands.

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/ViewMode.h"
#include "session/LogSession.h"
#include "ui/DataFileWatcher.h"
#include "ui/LogContext.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTimer;

namespace fellstride {

class LogView;
class Clock;
struct EntryUse;
enum class FilterKind;
struct EntrySheetContext;
class SummaryView;
class LogEntry;
class SettingsStore;
struct LocalDate;

class MainView : public QWidget {
    Q_OBJECT
public:
    MainView(SettingsStore& settings, const Clock& clock, QWidget* parent = nullptr);
    ~MainView() override;

    // Opens the log named by "DataFile", or creates one in memory. False only
    // when another program holds the log: the user has been told, and the
    // program should end without touching the file.
    bool OpenLog();
    // What every change ends in: SaveChanges, then UpdateTitle.
    void CommitChanges(bool changed);
    // Writes the data file; false (and a message) when it could not.
    bool OnFileSave();
    // True when the program may end. With a failed save pending the user is
    // asked first, until a save succeeds: try again, save to another data file,
    // or quit without saving; Cancel stays.
    bool CanQuit();
    void FillLogList();
    void BuildColumns();
    // Shows the Log Screen or the Summary Screen, with the focus in it; returns
    // the mode before.
    ViewMode SetViewMode(ViewMode mode);
    // Puts the keyboard focus on the shown screen's list.
    void FocusShownScreen();
    // The record index of a row; row -1 is the selected row (-1 with none).
    int RecordIndexOfRow(int row) const;

    void NewEntryWithPresetDate();
    // A new entry on date; with a template its fixed part is copied (a duplicate).
    void NewEntry(const LocalDate& date, const LogEntry* pTemplate);
    void EditSelectedEntry();
    void DuplicateSelectedEntry();
    // The caller has asked for confirmation.
    void DeleteSelectedEntry();
    void ShowEntryDetail();

    // Imports the files into the log, saves once and tells the user how it went.
    void ImportFiles(const QStringList& paths);
    // "Import...": the files the user chooses.
    void ChooseFilesToImport();
    // "Export CSV...": writes what the Log Screen shows, as "fellstride-cli list" writes it.
    void ExportCsv();

    // "Preferences...": the sheet, then the columns and rows it may have changed.
    void RunPreferences();
    // "Data file...": the dialog, then the file chosen in it.
    void ChooseDataFile();
    // Opens the log at path as the file chosen by "Data file..." is opened.
    void OpenDataFile(const QString& path);
    // Runs a list editor (true when its list changed), then saves and refills.
    using ListEditor = bool (*)(QWidget* owner, SettingsStore& settings, LogDocument& log,
                                const EntryUse& use);
    void EditList(ListEditor edit);
    // Runs the filter dialog of one kind and refills.
    void ChooseFilter(FilterKind kind);
    // Sets every filter back to all.
    void ShowAllEntries();

    LogDocument& Log() { return m_session.Log(); }
    // A log with its program part and categories is open.
    bool HasLog() const { return m_session.HasLog(); }
    Filters& GetFilters() { return m_filters; }
    ViewMode GetViewMode() const { return m_viewMode; }
    bool IsModified() const { return m_session.IsModified(); }
    // No lock could be taken, or the file could not be read: changes are refused.
    bool IsReadOnly() const { return m_session.IsReadOnly(); }
    // True, after a message, when the log is read-only.
    bool RefuseChange();
    const QString& DataFile() const { return m_dataFile; }
    LogView* List() const { return m_logView; }
    SummaryView* Summary() const { return m_summaryView; }
    // The window's command bar, kept out of reach while a sheet is up.
    void SetCommandBar(QWidget* commandBar) { m_commandBar = commandBar; }
    // Remembers the Log Screen's column widths in the settings file.
    void SaveColumnWidths() const;
    LogContext Context();

signals:
    // The shown screen changed; menus and toolbar follow.
    void viewModeChanged();

private:
    // Saves when changed, and also when an earlier save failed, so that every
    // later change (or Ctrl+S) tries again.
    void SaveChanges(bool changed);
    // Re-reads "DataFile" into DataFile().
    void ReadDataFileSetting();
    // Opens the file "DataFile" names, asking what the session leaves to the
    // user; false when another window has it and the program should end.
    bool OpenDataFile();
    // After a file that is there could not be read: true when the user chose
    // to try again or picked another file (now in "DataFile").
    bool RetryAfterReadFailure(const SessionResult& failure);
    // After the Data File dialog's OK: the session saves, then opens the file
    // now in "DataFile". When the save fails or the file is open in another
    // window, the log stays and the setting is put back.
    void OpenChosenDataFile(const QString& previousSetting);
    // Columns, rows and title of the log the session opened, and what it said.
    void ShowOpenedLog(const SessionResult& opened);
    // "Fellstride - (N)" with every record counted, and " (*)" while a save has failed.
    void UpdateTitle();
    void ConnectList();
    void UpdateStatusLine();
    void MakeHeartbeat();
    // Another program changed the data file: read again when nothing waits.
    void OnDataFileChanged();
    // Saves the log to a file the user chooses, which it lives in from then on:
    // "DataFile" names it and the lock moves to it. False (the log stays where
    // it was) when cancelled, locked by another window or not saved.
    bool SaveToAnotherFile();
    void CreateSummary();
    EntrySheetContext SheetContext();
    // Saves, refills and selects a new entry, and remembers its presets.
    void ShowAddedEntry(const LogEntry& entry, int recordIndex);
    void SelectRecordRow(int recordIndex);

    QWidget* m_commandBar = nullptr;
    SettingsStore& m_settings;
    const Clock& m_clock;
    // The session points the watcher at its file; it goes after the session.
    DataFileWatcher m_watcher;
    LogSession m_session{&m_watcher};
    QTimer* m_heartbeat = nullptr;
    QString m_dataFile;
    Filters m_filters;
    DisplayPrefs m_prefs;
    ViewMode m_viewMode = ViewMode::LogScreen;
    ViewMode m_startMode = ViewMode::LogScreen;
    LogView* m_logView = nullptr;
    SummaryView* m_summaryView = nullptr;
    QLabel* m_statusLine = nullptr;
};

// The date a new entry is preset to after the entry dated day, month and year:
// the next calendar day. Year 0 when there is none: no entry was ever made, or
// the remembered date is no calendar date.
LocalDate DayAfterPreviousEntry(int day, int month, int year);

} // namespace fellstride
