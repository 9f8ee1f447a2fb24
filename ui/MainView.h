#pragma once

// The main window's client. It holds the open log's session (which owns the
// log, its lock and its file) and is the window's side of it: it asks what the
// session leaves to the user, shows what it says, and refills the screens. It
// shows the Log Screen, the Summary Screen, the records, the calendar or the
// trends, keeps the filters and carries out the entry commands.

#include "model/DisplayPrefs.h"
#include "model/Filters.h"
#include "model/LogColumn.h"
#include "model/LogDocument.h"
#include "model/ViewMode.h"
#include "platform/settings/DataFileWatcher.h"
#include "session/LogSession.h"
#include "ui/EntryUndoCommands.h"
#include "ui/LogContext.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QTimer;
class QUndoStack;

namespace fellstride {

class LogView;
class CalendarView;
class RecordsView;
class TrendsView;
class Clock;
struct EntryUse;
enum class FilterKind;
struct EntrySheetContext;
class SummaryView;
class LogEntry;
class SettingsStore;
struct LocalDate;
struct DateRange;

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
    // "Save": CommitChanges, confirmed in the status line.
    void SaveByCommand();
    // Writes the data file; false (and a message) when it could not.
    bool OnFileSave();
    // True when the program may end. With a failed save pending the user is
    // asked first, until a save succeeds: try again, save to another data file,
    // or quit without saving; Cancel stays.
    bool CanQuit();
    void FillLogList();
    void BuildColumns();
    // Shows one of the screens, with the focus in it; returns the mode before.
    ViewMode SetViewMode(ViewMode mode);
    // The widget of a screen; null before the log is opened.
    QWidget* Screen(ViewMode mode) const;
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
    // The detail screen of the entry at recordIndex, which the filters let through.
    void ShowEntryOf(int recordIndex);
    // The Log Screen with only the entries of the period that pass the filters.
    void ShowPeriod(const DateRange& period);

    // Imports the files into the log, saves once and tells the user how it went.
    void ImportFiles(const QStringList& paths);
    // "Import...": the files the user chooses.
    void ChooseFilesToImport();
    // "Export CSV...": writes every field of the rows the Log Screen shows, in
    // the form Import reads back whatever the settings are then.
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
    // undoText names the step in the Edit menu ("Undo Category List").
    void EditList(ListEditor edit, const char* undoText);
    // Steps back or forward through the changes; each step is saved as any
    // change is.
    void Undo();
    void Redo();
    QUndoStack* UndoStack() const { return m_undoStack; }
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
    RecordsView* Records() const { return m_recordsView; }
    CalendarView* Calendar() const { return m_calendarView; }
    TrendsView* Trends() const { return m_trendsView; }
    // The window's command bar, disabled while a sheet is up.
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
    // The retirement distances older versions kept in the settings move
    // beside the log just opened, once.
    void MoveRetirementsFromSettings();
    // Adds a short notice to the status line until its next refill.
    void ShowNotice(const QString& notice);
    void MakeHeartbeat();
    // After a save: the kept workouts of deleted entries lose their links.
    void ForgetDeletedWorkouts();
    // Another program changed the data file: read again when nothing waits.
    void OnDataFileChanged();
    // Saves the log to a file the user chooses, which it lives in from then on:
    // "DataFile" names it and the lock moves to it. False (the log stays where
    // it was) when cancelled, locked by another window or not saved.
    bool SaveToAnotherFile();
    void CreateSummary();
    // The records, calendar and trends screens.
    void CreateProgressScreens();
    // Recomputes a screen other than the Log Screen.
    void RefreshScreen(ViewMode mode);
    // Says once in the status line which records the saved entry set.
    void TellNewRecords(const QString& text);
    EntrySheetContext SheetContext();
    // Saves, refills and selects a new entry, and remembers its presets.
    void ShowAddedEntry(const LogEntry& entry, int recordIndex);
    void SelectRecordRow(int recordIndex);
    // Puts a change just made and saved on the undo stack; before is the
    // entry as it was (nullopt for a new one), the log holds it as it is now.
    void PushEntryChange(EntryChangeCommand::Kind kind, std::uint32_t id,
                         std::optional<RecordVersion> before);
    // Saves and shows what an undo or redo step did.
    void ShowUndoStep(const UndoOutcome& outcome);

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
    RecordsView* m_recordsView = nullptr;
    CalendarView* m_calendarView = nullptr;
    TrendsView* m_trendsView = nullptr;
    QLabel* m_statusLine = nullptr;
    QUndoStack* m_undoStack = nullptr;
    // The columns left out because their field is not recorded, as last built.
    std::vector<LogColumnId> m_droppedColumns;
    bool m_columnsBuilt = false;
};

// The date a new entry is preset to after the entry dated day, month and year:
// the next calendar day. Year 0 when there is none: no entry was ever made, or
// the remembered date is no calendar date.
LocalDate DayAfterPreviousEntry(int day, int month, int year);

} // namespace fellstride
