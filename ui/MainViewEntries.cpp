// The entry commands: new, edit, duplicate, delete and the detail screen.

#include "ui/CMainView.h"

#include "dialogs/DataEntrySheet.h"
#include "dialogs/ProgramError.h"
#include "model/LogEntry.h"
#include "model/SettingsStore.h"
#include "platform/core/LocalDate.h"
#include "res/CommandIds.h"
#include "res/ProgramErrors.h"
#include "store/CPcMgr.h"
#include "store/ResultCodes.h"
#include "ui/CLogListCtrl.h"
#include "ui/CMainFrame.h"
#include "ui/EntryDetail.h"

#include <QToolBar>

namespace fellstride {

namespace {

constexpr int kMaxRecordSlot = 32767;

// The position among the store's records of the record with that id, or -1.
int PositionOfRecordId(const CPcMgr& store, std::uint32_t id) {
    std::uint32_t count = 0;
    store.GetRecordCount(count);
    for (int k = 0; k < static_cast<int>(count); ++k) {
        const RawRecord* record = store.RecordAtPosition(k);
        if (record != nullptr && record->GetId() == id) {
            return k;
        }
    }
    return -1;
}

} // namespace

LocalDate DayAfterPreviousEntry(int day, int month, int year) {
    const LocalDate previous{year, month, day};
    return IsCalendarDate(previous) ? AddDays(previous, 1) : LocalDate{};
}

void CMainView::NewEntryWithPresetDate() {
    LocalDate date = m_clock.Today();
    if (m_settings.ReadSettingNumber(SettingId::DatePresetMode) == 1) {
        const LocalDate next = DayAfterPreviousEntry(
            static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevDay)),
            static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevMonth)),
            static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevYear)));
        if (next.year != 0) {
            date = next;
        }
    }
    NewEntry(date, nullptr);
}

void CMainView::NewEntry(const LocalDate& date, const LogEntry* pTemplate) {
    LogEntry entry(&m_prefs, m_pAppInfo);
    if (pTemplate != nullptr) {
        entry.Fixed() = pTemplate->Fixed();
    }
    entry.InitNewEntry(date.year, date.month, date.day, pTemplate == nullptr);
    entry.SetActivity(static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevActivity)));
    entry.SetTemperatureWord(static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevTemp)));
    entry.SetConditions(static_cast<int>(m_settings.ReadSettingNumber(SettingId::PrevEnviron)));
    if (m_settings.ReadSettingNumber(SettingId::ExactTemp) != 0) {
        entry.SetExactTemperature(kNoTemperatureValue,
                                  m_settings.ReadSettingNumber(SettingId::ExactTempUnits) != 0);
    }
    std::u16string notes;
    if (!HasLog()) {
        ShowProgramError(res::kErrorNewRecord);
        return;
    }
    const std::vector<std::uint8_t> bytes = entry.BuildRecordBytes(notes);
    RawRecord record;
    record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    record.SetId(m_pStore->GetMaxRecordId() + 1);
    record.SetCategory(m_filters.category != -1 ? m_filters.category : 0);
    const int added = m_pStore->AddNewRecord(record);
    if (added != kOk || m_pStore->GetLastAdded() < 0 || m_pStore->GetLastAdded() > kMaxRecordSlot) {
        // A record past the log's limit must not stay behind to be saved later.
        if (added == kOk) {
            m_pStore->DeleteRecord(record);
        }
        ShowProgramError(res::kErrorNewRecord);
        return;
    }
    const ViewMode previousMode = SetViewMode(ViewMode::LogScreen);
    const EntrySheetContext context{this, m_pFrame->CommandBar(), m_pStore.get(), m_pAppInfo,
                                    &m_settings};
    if (!RunDataEntrySheet(context, true, entry, record, notes)) {
        m_pStore->DeleteRecord(record);
    } else {
        CommitChanges(nullptr, true);
        FillLogList();
        SelectRecordRow(PositionOfRecordId(*m_pStore, record.GetId()));
        m_prefs = LoadDisplayPrefs(m_settings);
        m_settings.WriteSettingNumber(SettingId::PrevActivity, entry.GetActivity());
        m_settings.WriteSettingNumber(SettingId::PrevTemp, entry.GetTemperatureWord());
        m_settings.WriteSettingNumber(SettingId::PrevEnviron, entry.GetConditions());
        m_settings.WriteSettingNumber(SettingId::PrevDay, entry.GetDay());
        m_settings.WriteSettingNumber(SettingId::PrevMonth, entry.GetMonth());
        m_settings.WriteSettingNumber(SettingId::PrevYear, entry.GetYear());
    }
    SetViewMode(previousMode);
    m_wndLogList->setFocus();
}

void CMainView::EditSelectedEntry() {
    if (!HasLog() || m_wndLogList->SelectedRow() < 0) {
        return;
    }
    const int recordIndex = RecordIndexOfRow(-1);
    LogEntry entry(&m_prefs, m_pAppInfo);
    std::u16string notes;
    RawRecord record;
    if (!entry.ReadFromRecord(*m_pStore, recordIndex, &notes) ||
        m_pStore->ReadRecordByPosition(recordIndex, record) != kOk) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    const EntrySheetContext context{this, m_pFrame->CommandBar(), m_pStore.get(), m_pAppInfo,
                                    &m_settings};
    if (RunDataEntrySheet(context, false, entry, record, notes)) {
        CommitChanges(nullptr, true);
        FillLogList();
        SelectRecordRow(recordIndex);
        m_prefs = LoadDisplayPrefs(m_settings);
    }
    m_wndLogList->setFocus();
}

void CMainView::DuplicateSelectedEntry() {
    if (!HasLog() || m_wndLogList->SelectedRow() < 0) {
        return;
    }
    LogEntry entry(&m_prefs, m_pAppInfo);
    std::u16string notes;
    if (!entry.ReadFromRecord(*m_pStore, RecordIndexOfRow(-1), &notes)) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    NewEntry(m_clock.Today(), &entry);
}

void CMainView::DeleteSelectedEntry() {
    if (m_wndLogList->SelectedRow() < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    RawRecord record;
    if (!HasLog() || m_pStore->ReadRecordByPosition(RecordIndexOfRow(-1), record) != kOk) {
        ShowProgramError(res::kErrorDatabaseRead);
        return;
    }
    m_pStore->DeleteRecord(record);
    CommitChanges(nullptr, true);
    FillLogList();
}

void CMainView::ShowEntryDetail() {
    const int selected = m_wndLogList->SelectedRow();
    if (!HasLog() || selected < 0) {
        return;
    }
    int row = selected;
    const int result = RunEntryDetail(
        this, Context(), m_wndLogList->Model().rowCount() - 1,
        [this](int shownRow) { return RecordIndexOfRow(shownRow); }, row);
    if (row != selected) {
        m_wndLogList->SelectRow(row);
    }
    switch (result) {
    case res::kCmdCreateDuplicate:
        DuplicateSelectedEntry();
        break;
    case res::kCmdDeleteEntry:
        DeleteSelectedEntry();
        break;
    case res::kCmdModifyEntry:
        EditSelectedEntry();
        break;
    default:
        m_wndLogList->setFocus();
        break;
    }
}

} // namespace fellstride
