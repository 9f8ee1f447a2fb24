#pragma once

// The main window's client: the owner of the open log. It opens or creates the
// data file, saves after every change, shows the Log Screen or the Summary
// Screen, keeps the four filters and carries out the entry commands.

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "model/ViewMode.h"
#include "platform/settings/LogFileLock.h"
#include "ui/LogContext.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFileSystemWatcher;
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
    // Shows the Log Screen or the Summary Screen; returns the mode before.
    ViewMode SetViewMode(ViewMode mode);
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
    // Runs a list editor (true when its list changed), then saves and refills.
    using ListEditor = bool (*)(QWidget* owner, SettingsStore& settings, LogDocument& log,
                                const EntryUse& use);
    void EditList(ListEditor edit);
    // Runs the filter dialog of one kind and refills.
    void ChooseFilter(FilterKind kind);
    // Sets every filter back to all.
    void ShowAllEntries();

    LogDocument& Log() { return m_log; }
    // A log with its program part and categories is open.
    bool HasLog() const;
    Filters& GetFilters() { return m_filters; }
    ViewMode GetViewMode() const { return m_viewMode; }
    bool IsModified() const { return m_modified; }
    // No lock could be taken, or the file could not be read: changes are refused.
    bool IsReadOnly() const { return !m_readOnlyReason.isEmpty(); }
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
    // After the Data File dialog's OK: saves, then opens the file now in
    // "DataFile" with the start's lock, messages and backup rules. When the
    // save fails or the file is open in another window, the log stays and the
    // setting is put back.
    void OpenChosenDataFile(const QString& previousSetting);
    struct LoadOutcome {
        bool usable = false;      // a log with its block and categories
        bool fileExisted = false; //
        bool unreadable = false;  // there, but nothing of it could be used
        bool readFailed = false;  // the disk or the path refused the reading
    };
    // Reads the file into the log, a new log where it has no program block.
    LoadOutcome LoadLog(const QString& fullPath);
    // Columns, rows, title and the message on how the file was read.
    void ShowLoadedLog(const QString& fullPath, const LoadOutcome& outcome);
    // "Fellstride - (N)" with every record counted, and " (*)" while a save has failed.
    void UpdateTitle();
    void ConnectList();
    void UpdateStatusLine();
    // Takes the lock of the data file, asking the user about a lock from
    // another computer; false when the program should end.
    bool LockDataFile(const QString& path);
    LogFileLock::State AskToTakeOverLock(LogFileLock& lock, const QString& path);
    // Refuses every change from now on, for the reason given, and says so.
    void EnterReadOnly(const QString& reason);
    void MakeHeartbeat();
    // After a file that is there could not be read: true when the user chose
    // to try again or picked another file (now in "DataFile"), false when the
    // log stays closed.
    bool RetryAfterReadFailure(const QString& path);
    bool KeepUnreadableOriginal();
    // The start-up message for a data file that exists but was not read whole.
    void TellFileNotReadWhole(const QString& path, bool unreadable);
    // Before a save, when another program changed the file: merges its
    // version, or keeps it beside the file; report is what the user is told
    // once the save succeeded. False when the save must not go ahead.
    bool MergeOtherVersion(QString& report);
    void ShowMergeReport(const QString& report);
    // Watches the data file and its folder for changes by other programs.
    void WatchDataFile();
    void OnDataFileChanged();
    // Names the file being written, which the "DataFile" setting may no longer name.
    void ShowSaveError();
    void ShowSaveError(const QString& path);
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
    LogDocument m_log;
    std::unique_ptr<LogFileLock> m_lock;
    QTimer* m_heartbeat = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    // Why changes are refused; empty while they are saved.
    QString m_readOnlyReason;
    QString m_dataFile;
    bool m_modified = false;
    // The data file existed but was not read as a log; it is copied aside before
    // the first save replaces it.
    bool m_keepOriginal = false;
    // Where it is kept, named at start so that the message then names it.
    QString m_keptPath;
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
