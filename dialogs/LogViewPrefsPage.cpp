/*
 * Builds the Log Screen preference page from its template and binds the distance and date format
 * radio groups to their settings. The column order is edited through a list box and an add
 * drop-down. ShowColumns fills the list from the kLogColumnCount column slots when the page is
 * first shown. The buttons then reorder, remove and add titles in the list only, and StoreColumns
 * turns the titles back into stored column numbers on OK.
 */
#include "dialogs/LogViewPrefsPage.h"

#include "model/LogColumn.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/LogViewPrefsTemplate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace fellstride {

namespace {

// Titles are compared in their translated form. The list box and the drop-down therefore hold the
// same text for a column that ColumnNumberOfTitle looks for.
QString TitleOf(const LogColumn& column) {
    return ToTranslatedQString("LogColumn", column.title);
}

// The stored number of the first column whose title is the text, or an empty slot.
int ColumnNumberOfTitle(const QString& title) {
    // A list row maps back to a column only through its text. A row whose title matches no column
    // stores an empty slot rather than failing.
    for (const LogColumn& column : LogColumns()) {
        if (TitleOf(column) == title) {
            return static_cast<int>(column.id);
        }
    }
    return kEmptyColumnSlot;
}

} // namespace

LogViewPrefsPage::LogViewPrefsPage(SettingsStore& settings, QWidget* parent)
    : PreferencePage(settings, parent) {
    BuildControls(res::LogViewPrefsTemplate(), this);
    m_columns = FindControl<QListWidget>(this, res::kLogColumnListId);
    m_addChoice = DropDown(res::kLogAddChoiceId);
    Bindings().Bind(RadioGroup({res::kLogDistAsEnteredId, res::kLogDistMilesId, res::kLogDistKmId}),
                    setting::LogDistFmt);
    Bindings().Bind(RadioGroup({res::kLogDateMdyId, res::kLogDateDmyId, res::kLogDateNamedId}),
                    setting::DateFmt);
    // The column list is bound as a custom load/apply pair with no fallback, so ShowFallbacks
    // passes it by. OnRestoreDefaults refills the list itself.
    Bindings().Bind([this] { ShowColumns(); }, [this] { StoreColumns(); });
    // Connects a template button, looked up by id, to a member handler, so each of the five
    // connections below fits on one line.
    const auto onClick = [this](const ControlId& id, void (LogViewPrefsPage::*handler)()) {
        connect(FindControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };
    onClick(res::kLogMoveUpId, &LogViewPrefsPage::OnMoveUp);
    onClick(res::kLogMoveDownId, &LogViewPrefsPage::OnMoveDown);
    onClick(res::kLogRemoveId, &LogViewPrefsPage::OnRemove);
    onClick(res::kLogAddId, &LogViewPrefsPage::OnAddToList);
    onClick(res::kLogRestoreId, &LogViewPrefsPage::OnRestoreDefaults);
    connect(m_columns, &QListWidget::itemSelectionChanged, this, &LogViewPrefsPage::UpdateButtons);
    UpdateButtons();
}

void LogViewPrefsPage::ShowColumns() {
    const SettingsStore& settings = Bindings().Settings();
    m_columns->clear();
    m_addChoice->clear();
    // The drop-down gets the catalogue entry at each slot index, not the slot's content. A slot
    // whose stored number names no column is left out of the list, so the list can be shorter than
    // kLogColumnCount.
    for (int slot = 0; slot < kLogColumnCount; ++slot) {
        const LogColumn* shown = FindLogColumn(settings.Read(setting::ColumnSlot, slot));
        if (shown != nullptr) {
            m_columns->addItem(TitleOf(*shown));
        }
        m_addChoice->addItem(TitleOf(LogColumns()[static_cast<std::size_t>(slot)]));
    }
    // No column is preselected, so Add does nothing until the user picks one.
    m_addChoice->setCurrentIndex(-1);
    UpdateButtons();
}

int LogViewPrefsPage::SelectedRow() const {
    const QList<QListWidgetItem*> selected = m_columns->selectedItems();
    return selected.isEmpty() ? -1 : m_columns->row(selected.front());
}

void LogViewPrefsPage::MoveRow(int from, int to) {
    // takeItem removes the row and returns the same item, and insertItem puts it at the target.
    // The current row follows it, so repeated clicks keep moving it. For example, moving row 3 up
    // takes it from 3 and inserts it at 2.
    m_columns->insertItem(to, m_columns->takeItem(from));
    m_columns->setCurrentRow(to);
}

// A move that cannot be made is not offered: the buttons follow the selection.
void LogViewPrefsPage::UpdateButtons() {
    const int row = SelectedRow();
    // With nothing selected, row is -1 and all three buttons are disabled. Row 0 cannot move up,
    // and the last row cannot move down.
    FindControl<QPushButton>(this, res::kLogMoveUpId)->setEnabled(row > 0);
    FindControl<QPushButton>(this, res::kLogMoveDownId)
        ->setEnabled(row >= 0 && row < m_columns->count() - 1);
    FindControl<QPushButton>(this, res::kLogRemoveId)->setEnabled(row >= 0);
}

void LogViewPrefsPage::OnMoveUp() {
    if (const int row = SelectedRow(); row > 0) {
        MoveRow(row, row - 1);
    }
}

void LogViewPrefsPage::OnMoveDown() {
    if (const int row = SelectedRow(); row >= 0 && row < m_columns->count() - 1) {
        MoveRow(row, row + 1);
    }
}

void LogViewPrefsPage::OnRemove() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    // takeItem hands the item back to the caller, so it is deleted here.
    delete m_columns->takeItem(row);
    // Clearing the current item as well leaves no row selected, and the selection signal then
    // disables the buttons.
    m_columns->clearSelection();
    m_columns->setCurrentItem(nullptr);
}

void LogViewPrefsPage::OnAddToList() {
    if (m_addChoice->currentIndex() < 0) {
        return;
    }
    // The Log Screen reads sixteen slots; a longer list would not be what it shows.
    if (m_columns->count() >= kLogColumnCount) {
        AppPrompts().Message(this,
                             QCoreApplication::translate(
                                 "LogViewPrefsPage", "The Log Screen shows at most 16 columns."),
                             QCoreApplication::translate("LogViewPrefsPage", "Can't add"),
                             Prompts::Icon::Information, Prompts::Buttons::Ok);
        return;
    }
    // The new row is selected, so it can be moved into place at once.
    m_columns->addItem(m_addChoice->currentText());
    m_columns->setCurrentRow(m_columns->count() - 1);
}

void LogViewPrefsPage::OnRestoreDefaults() {
    // Restoring lists every column in catalogue order, and ShowFallbacks resets the format radio
    // groups. Nothing is stored until OK.
    m_columns->clear();
    for (const LogColumn& column : LogColumns()) {
        m_columns->addItem(TitleOf(column));
    }
    Bindings().ShowFallbacks();
    UpdateButtons();
}

void LogViewPrefsPage::StoreColumns() {
    SettingsStore& settings = Bindings().Settings();
    // Rows past kLogColumnCount are dropped. For example, a list of 10 writes slots 0 to 9 from
    // its titles.
    const int count = std::min(m_columns->count(), kLogColumnCount);
    for (int slot = 0; slot < count; ++slot) {
        settings.Write(setting::ColumnSlot, slot,
                       ColumnNumberOfTitle(m_columns->item(slot)->text()));
    }
    // Every slot after the list's last row is emptied, so a shortened list leaves none of its old
    // columns in the tail.
    for (int slot = count; slot < kLogColumnCount; ++slot) {
        settings.Write(setting::ColumnSlot, slot, kEmptyColumnSlot);
    }
}

} // namespace fellstride
