// The entry commands: new, edit, duplicate, delete and the detail screen.

#include "ui/MainView.h"

#include "dialogs/EntrySheet.h"
#include "dialogs/ProgramError.h"
#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "platform/core/LocalDate.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/ProgramErrors.h"
#include "ui/EntryDetail.h"
#include "ui/EquipmentRetirementPrompts.h"
#include "ui/LogStatus.h"
#include "ui/LogView.h"
#include "ui/NewRecords.h"
#include "ui/ScreenInput.h"

#include <QCoreApplication>
#include <QToolBar>

namespace fellstride {

namespace {

// Gives NewRecords::Text the entry's own day as a LocalDate, so the records message refers to the
// day that was saved.
LocalDate DateOf(const LogEntry& entry) {
    return {entry.GetYear(), entry.GetMonth(), entry.GetDay()};
}

// Shows the LogResult's own message as a warning. It is used when ReplaceEntry or DeleteEntry
// fail; read failures go through ShowProgramError instead.
void ShowFailure(QWidget* owner, const LogResult& result) {
    AppPrompts().Message(owner, ToQString(result.message), MainView::tr("Error"),
                         Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

// Translated under the "MainView" context, the same one MainView::tr uses. The limit shown is
// LogDocument::kMaxEntries with digit grouping.
QString LogFullText() {
    return QCoreApplication::translate(
               "MainView", "The log holds %1 entries, the most a log can hold. Delete entries, "
                           "or choose another data file under \"Data file...\", to add more.")
        .arg(GroupedNumber(LogDocument::kMaxEntries));
}

} // namespace

// Returns the day after the stored previous-entry date. If the stored parts are not a calendar
// date, such as month 13, it returns a default LocalDate, which the caller treats as no date.
LocalDate DayAfterPreviousEntry(int day, int month, int year) {
    const LocalDate previous{year, month, day};
    return IsCalendarDate(previous) ? AddDays(previous, 1) : LocalDate{};
}

// Under preset mode 1 the date is the day after the last added entry, which ShowAddedEntry stores.
// In any other mode, or when that date is unusable, the date is today.
void MainView::NewEntryWithPresetDate() {
    LocalDate date = m_clock.Today();
    if (m_settings.Read(setting::DatePresetMode) == 1) {
        const LocalDate next = DayAfterPreviousEntry(m_settings.Read(setting::PrevDay),
                                                     m_settings.Read(setting::PrevMonth),
                                                     m_settings.Read(setting::PrevYear));
        // A year of 0 marks the empty result of DayAfterPreviousEntry, so today is kept.
        if (next.year != 0) {
            date = next;
        }
    }
    NewEntry(date, nullptr);
}

// The context holds pointers to this view, its command bar, the log, its AppInfo and the settings.
// It should be used only while the sheet runs.
EntrySheetContext MainView::SheetContext() {
    return EntrySheetContext{this, m_commandBar, &Log(), &Log().AppInfo(), &m_settings};
}

// A null pTemplate starts a blank entry. Otherwise the template's Fixed part is copied, and the
// copy is then dated with the given date.
void MainView::NewEntry(const LocalDate& date, const LogEntry* pTemplate) {
    EntryDraft draft{LogEntry(&m_prefs, &Log().AppInfo()), {}, 0};
    LogEntry& entry = draft.entry;
    if (pTemplate != nullptr) {
        entry.Fixed() = pTemplate->Fixed();
    }
    // The last argument is true only when there is no template.
    entry.InitNewEntry(date.year, date.month, date.day, pTemplate == nullptr);
    // These defaults from the last added entry are set after the template copy. A duplicate
    // therefore takes them from the settings too.
    entry.SetActivity(m_settings.Read(setting::PrevActivity));
    entry.SetTemperatureWord(m_settings.Read(setting::PrevTemp));
    entry.SetConditions(m_settings.Read(setting::PrevEnviron));
    // Exact temperatures start with no value. The unit flag is true when ExactTempUnits is 1.
    if (m_settings.Read(setting::ExactTemp)) {
        entry.SetExactTemperature(kNoTemperatureValue,
                                  m_settings.Read(setting::ExactTempUnits) == 1);
    }
    if (!HasLog()) {
        ShowProgramError(res::kErrorNewRecord);
        return;
    }
    if (Log().IsFull()) {
        AppPrompts().Message(this, LogFullText(), ToQString(kDisplayName), Prompts::Icon::Warning,
                             Prompts::Buttons::Ok);
        return;
    }
    if (RefuseChange()) {
        return;
    }
    // -1 means no category filter. Filtering on category 3 puts the draft in category 3; with no
    // filter it goes in category 0.
    draft.category = m_filters.category != -1 ? m_filters.category : 0;
    // The sheet runs over the Log Screen. Every path from here restores the previous mode.
    const ViewMode previousMode = SetViewMode(ViewMode::LogScreen);
    // The log learns of the entry only on OK; Cancel leaves it untouched.
    int recordIndex = -1;
    if (RunDataEntrySheet(SheetContext(), true, draft)) {
        // The retirement and record watchers are built before AddEntry, while the log still lacks
        // the entry. They are asked about it only after the add.
        const SettingsStore items(m_session.Items());
        const RetirementWatch retirements(Log(), m_prefs, items);
        const NewRecords records(Log(), ScreenInput(Context()), entry.GetActivity());
        // On success, AddEntry writes the new record's index into recordIndex.
        if (Log().AddEntry(draft, recordIndex).Ok()) {
            ShowAddedEntry(entry, recordIndex);
            // A new record has no earlier version, so none is pushed with the change.
            PushEntryChange(pTemplate != nullptr ? EntryChangeCommand::Kind::Duplicate
                                                 : EntryChangeCommand::Kind::Add,
                            Log().RecordIdAt(recordIndex), std::nullopt);
            TellNewRecords(records.Text(Log(), recordIndex, DateOf(entry)));
            retirements.TellCrossed(this);
        } else {
            ShowProgramError(res::kErrorNewRecord);
        }
    }
    SetViewMode(previousMode);
    FocusShownScreen();
}

// Saves and refills the list, then selects the new row, because FillLogList leaves the last row
// selected. It then stores the entry's activity, temperature word, conditions and date as the
// defaults for the next NewEntry.
void MainView::ShowAddedEntry(const LogEntry& entry, int recordIndex) {
    CommitChanges(true);
    FillLogList();
    SelectRecordRow(recordIndex);
    m_prefs = LoadDisplayPrefs(m_settings);
    m_settings.Write(setting::PrevActivity, entry.GetActivity());
    m_settings.Write(setting::PrevTemp, entry.GetTemperatureWord());
    m_settings.Write(setting::PrevEnviron, entry.GetConditions());
    m_settings.Write(setting::PrevDay, entry.GetDay());
    m_settings.Write(setting::PrevMonth, entry.GetMonth());
    m_settings.Write(setting::PrevYear, entry.GetYear());
}

void MainView::EditSelectedEntry() {
    if (!HasLog() || m_logView->SelectedRow() < 0 || RefuseChange()) {
        return;
    }
    // -1 asks for the selected row's record.
    const int recordIndex = RecordIndexOfRow(-1);
    EntryDraft draft{LogEntry(&m_prefs, &Log().AppInfo()), {}, 0};
    if (!Log().ReadEntry(recordIndex, draft).Ok()) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    const SettingsStore items(m_session.Items());
    // Unlike NewEntry, the watcher here is built before the sheet opens.
    const RetirementWatch retirements(Log(), m_prefs, items);
    if (RunDataEntrySheet(SheetContext(), false, draft)) {
        const NewRecords records(Log(), ScreenInput(Context()), draft.entry.GetActivity());
        const std::uint32_t id = Log().RecordIdAt(recordIndex);
        // The id and the record's version are taken before ReplaceEntry overwrites it, so the
        // change carries the old version.
        std::optional<RecordVersion> before = Log().RecordById(id);
        if (const LogResult replaced = Log().ReplaceEntry(recordIndex, draft); !replaced.Ok()) {
            ShowFailure(this, replaced);
        } else {
            CommitChanges(true);
            PushEntryChange(EntryChangeCommand::Kind::Edit, id, std::move(before));
            retirements.TellCrossed(this);
            FillLogList();
            SelectRecordRow(recordIndex);
            TellNewRecords(records.Text(Log(), recordIndex, DateOf(draft.entry)));
        }
        // Display preferences are reread from the settings whether or not the replace succeeded.
        m_prefs = LoadDisplayPrefs(m_settings);
    }
    FocusShownScreen();
}

// The copy is dated today, not with the original's date. The read-only check happens inside
// NewEntry.
void MainView::DuplicateSelectedEntry() {
    if (!HasLog() || m_logView->SelectedRow() < 0) {
        return;
    }
    EntryDraft original{LogEntry(&m_prefs, &Log().AppInfo()), {}, 0};
    if (!Log().ReadEntry(RecordIndexOfRow(-1), original).Ok()) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    NewEntry(m_clock.Today(), &original.entry);
}

// Checks run in this order: a selection, then a valid record index, then the read-only state.
// There is no confirmation before the entry is removed.
void MainView::DeleteSelectedEntry() {
    if (m_logView->SelectedRow() < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    const int recordIndex = RecordIndexOfRow(-1);
    // RecordIndexOfRow gives -1 for no selection and 0 for an out-of-range row. An index outside
    // the log's records is reported as a read error.
    if (!HasLog() || recordIndex < 0 || recordIndex >= Log().RecordCount()) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    if (RefuseChange()) {
        return;
    }
    const std::uint32_t id = Log().RecordIdAt(recordIndex);
    // The version before the deletion is kept with the change, as in EditSelectedEntry.
    std::optional<RecordVersion> before = Log().RecordById(id);
    if (const LogResult deleted = Log().DeleteEntry(recordIndex); !deleted.Ok()) {
        ShowFailure(this, deleted);
        return;
    }
    CommitChanges(true);
    PushEntryChange(EntryChangeCommand::Kind::Delete, id, std::move(before));
    FillLogList();
}

// The detail screen can step between rows. Its last row is rowCount-1, the lambda maps shown rows
// to records, and row returns the last row shown. Selecting that row makes the chosen command act
// on it.
void MainView::ShowEntryDetail() {
    const int selected = m_logView->SelectedRow();
    if (!HasLog() || selected < 0) {
        return;
    }
    int row = selected;
    const std::optional<Command> chosen = RunEntryDetail(
        this, Context(), IsReadOnly(), m_logView->Model().rowCount() - 1,
        [this](int shownRow) { return RecordIndexOfRow(shownRow); }, row);
    if (row != selected) {
        m_logView->SelectRow(row);
    }
    if (chosen == Command::DuplicateShownEntry) {
        DuplicateSelectedEntry();
    } else if (chosen == Command::DeleteShownEntry) {
        DeleteSelectedEntry();
    } else if (chosen == Command::ModifyShownEntry) {
        EditSelectedEntry();
    } else {
        // The three commands above reach FocusShownScreen through NewEntry, EditSelectedEntry or
        // FillLogList. Any other answer only refocuses.
        FocusShownScreen();
    }
}

} // namespace fellstride
