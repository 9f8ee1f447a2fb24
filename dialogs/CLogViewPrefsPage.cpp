/*
 * Edits the Log Screen preferences: a distance display radio group, a date format radio group, and
 * the ordered list of column titles the Log Screen shows. OnPageStart loads the stored settings
 * into the controls. The buttons then change only the on-screen list and radios. OnOk writes the
 * radio positions back and turns each listed title into a stored column number by matching its
 * title. Every slot past the list is written as kEmptyColumnSlot. Titles are the only link between
 * a row and its column, so two columns with the same title would both be stored as the first one.
 */
#include "dialogs/CLogViewPrefsPage.h"

#include "model/LogColumn.h"
#include "model/SettingChoices.h"
#include "model/SettingsStore.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/LogViewPrefsTemplate.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace fellstride {

namespace {

// OnRestoreDefaults checks position 0 of each group, which is the first id in these lists.
const std::initializer_list<int> kDistanceGroup = {res::kLogDistAsEnteredId, res::kLogDistMilesId,
                                                   res::kLogDistKmId};
const std::initializer_list<int> kDateGroup = {res::kLogDateMdyId, res::kLogDateDmyId,
                                               res::kLogDateNamedId};

QString TitleOf(const LogColumn& column) {
    return ToQString(column.title);
}

// The stored number of the first column whose title is the text, or an empty slot.
int ColumnNumberOfTitle(const QString& title) {
    // A linear search where the first title match wins. A title that matches no column, such as
    // one left over from other data, gives an empty slot instead of failing.
    for (const LogColumn& column : LogColumns()) {
        if (TitleOf(column) == title) {
            return static_cast<int>(column.id);
        }
    }
    return kEmptyColumnSlot;
}

} // namespace

CLogViewPrefsPage::CLogViewPrefsPage(SettingsStore& settings, QWidget* parent)
    : CPreferencePage(parent), m_rSettings(settings) {
    // The controls must exist before FindControl can look any of them up by id.
    BuildControls(res::LogViewPrefsTemplate(), this);
    m_pColumns = FindControl<QListWidget>(this, res::kLogColumnListId);
    m_pAddChoice = FindControl<QComboBox>(this, res::kLogAddChoiceId);
    // Connects each button's clicked signal to a member handler, so every button below needs only
    // one line.
    const auto onClick = [this](int id, void (CLogViewPrefsPage::*handler)()) {
        connect(FindControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };
    onClick(res::kLogMoveUpId, &CLogViewPrefsPage::OnMoveUp);
    onClick(res::kLogMoveDownId, &CLogViewPrefsPage::OnMoveDown);
    onClick(res::kLogRemoveId, &CLogViewPrefsPage::OnRemove);
    onClick(res::kLogAddId, &CLogViewPrefsPage::OnAddToList);
    onClick(res::kLogRestoreId, &CLogViewPrefsPage::OnRestoreDefaults);
}

void CLogViewPrefsPage::OnPageStart() {
    CheckRadio(kDistanceGroup,
               LogDistanceDisplayInEffect(m_rSettings.ReadSettingNumber(SettingId::LogDistFmt)));
    CheckRadio(kDateGroup, DateFormatInEffect(m_rSettings.ReadSettingNumber(SettingId::DateFmt)));
    m_pColumns->clear();
    m_pAddChoice->clear();
    // Each pass does two things. The list gets the stored column for that slot, skipping slots
    // that name no known column. The add choice gets LogColumns()[slot], so LogColumns() must hold
    // at least kLogColumnCount entries.
    for (int slot = 0; slot < kLogColumnCount; ++slot) {
        const LogColumn* shown =
            FindLogColumn(static_cast<int>(m_rSettings.ReadSettingNumber(ColumnSlotSetting(slot))));
        if (shown != nullptr) {
            m_pColumns->addItem(TitleOf(*shown));
        }
        m_pAddChoice->addItem(TitleOf(LogColumns()[static_cast<std::size_t>(slot)]));
    }
    // Leaves no choice selected, so Add does nothing (OnAddToList returns early) until the user
    // picks a column.
    m_pAddChoice->setCurrentIndex(-1);
}

int CLogViewPrefsPage::SelectedRow() const {
    const QList<QListWidgetItem*> selected = m_pColumns->selectedItems();
    // Gives the row of the first selected item, or -1 when nothing is selected, which the handlers
    // treat as "nothing selected".
    return selected.isEmpty() ? -1 : m_pColumns->row(selected.front());
}

void CLogViewPrefsPage::ShowMessage(const QString& text, const QString& caption) {
    AppPrompts().Message(this, text, caption, Prompts::Icon::None, Prompts::Buttons::Ok);
}

void CLogViewPrefsPage::MoveRow(int from, int to) {
    // takeItem removes the item before it is reinserted. For example, moving down from row 2 to
    // row 3 takes row 2, whose old neighbour shifts up to row 2, and then inserts at row 3, after
    // that neighbour.
    m_pColumns->insertItem(to, m_pColumns->takeItem(from));
    // Keeps the moved item selected, so repeated clicks keep moving the same item.
    m_pColumns->setCurrentRow(to);
}

void CLogViewPrefsPage::OnMoveUp() {
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage(QStringLiteral("First, select an item in the list that you want to move."),
                    QStringLiteral("Can't move - nothing selected"));
    } else if (row == 0) {
        ShowMessage(QStringLiteral("Can't move up - already at the top of the list!"),
                    QStringLiteral("Error"));
    } else {
        MoveRow(row, row - 1);
    }
}

void CLogViewPrefsPage::OnMoveDown() {
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage(QStringLiteral("First, select an item in the list that you want to move."),
                    QStringLiteral("Can't move - nothing selected"));
    } else if (row == m_pColumns->count() - 1) {
        ShowMessage(QStringLiteral("Can't move down - already at the bottom of the list!"),
                    QStringLiteral("Error"));
    } else {
        MoveRow(row, row + 1);
    }
}

void CLogViewPrefsPage::OnRemove() {
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage(QStringLiteral("Nothing selected."), QStringLiteral("Error"));
        return;
    }
    // takeItem hands the item over to the caller, so it is deleted here.
    delete m_pColumns->takeItem(row);
    // Clearing both the selection and the current item means the next Move or Remove reports
    // "nothing selected" instead of acting on a neighbour.
    m_pColumns->clearSelection();
    m_pColumns->setCurrentItem(nullptr);
}

void CLogViewPrefsPage::OnAddToList() {
    if (m_pAddChoice->currentIndex() < 0) {
        return;
    }
    // The Log Screen reads sixteen slots; a longer list would not be what it shows.
    if (m_pColumns->count() >= kLogColumnCount) {
        AppPrompts().Message(this, QStringLiteral("The Log Screen shows at most 16 columns."),
                             QStringLiteral("Can't add"), Prompts::Icon::Information,
                             Prompts::Buttons::Ok);
        return;
    }
    // The same title may be added more than once; OnOk maps each copy to the same column number.
    m_pColumns->addItem(m_pAddChoice->currentText());
    m_pColumns->setCurrentRow(m_pColumns->count() - 1);
}

void CLogViewPrefsPage::OnRestoreDefaults() {
    // Restoring only refills the on-screen list, in LogColumns() order, and checks the first radio
    // of each group. Nothing is written until OnOk.
    m_pColumns->clear();
    for (const LogColumn& column : LogColumns()) {
        m_pColumns->addItem(TitleOf(column));
    }
    CheckRadio(kDistanceGroup, 0);
    CheckRadio(kDateGroup, 0);
}

void CLogViewPrefsPage::OnOk() {
    WriteDigitSetting(m_rSettings, SettingId::LogDistFmt, CheckedRadio(kDistanceGroup));
    WriteDigitSetting(m_rSettings, SettingId::DateFmt, CheckedRadio(kDateGroup));
    // The list is capped at the slot count. With 10 rows and 16 slots, slots 0 to 9 get column
    // numbers and slots 10 to 15 get kEmptyColumnSlot.
    const int count = std::min(m_pColumns->count(), kLogColumnCount);
    for (int slot = 0; slot < count; ++slot) {
        // The row's title is looked up again, so a row whose title matches no column stores an
        // empty slot.
        m_rSettings.WriteSettingNumber(ColumnSlotSetting(slot),
                                       ColumnNumberOfTitle(m_pColumns->item(slot)->text()));
    }
    for (int slot = count; slot < kLogColumnCount; ++slot) {
        m_rSettings.WriteSettingNumber(ColumnSlotSetting(slot), kEmptyColumnSlot);
    }
}

} // namespace fellstride
