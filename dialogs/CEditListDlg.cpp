/*
 * Edits a list of names held in a fixed array of kSlotCount slots. The first slot with id 0 ends
 * the list, and the list widget is rebuilt from the slots after each add, rename or removal. Add
 * New appends a name under a fresh id from TakeNewId, and Rename changes only the text. Delete
 * either shifts the later slots up or, in placeholder mode, restores the numbered placeholder so
 * each position keeps its slot. Every typed name goes through AcceptableName, and a removal asks
 * first and says how many entries use the item.
 */
#include "dialogs/CEditListDlg.h"

#include "dialogs/ProgramError.h"
#include "model/AppInfoBlock.h"
#include "platform/qt/AnsiTextPrompt.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/qt/RememberedSize.h"
#include "res/EditListTemplate.h"
#include "res/ProgramErrors.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace fellstride {

namespace {

// Keeps the first kMaxItemChars UTF-16 units: a 45-unit name keeps its first 39.
std::u16string CutText(std::u16string text) {
    if (text.size() > CEditListDlg::kMaxItemChars) {
        text.resize(CEditListDlg::kMaxItemChars);
    }
    return text;
}

} // namespace

void CEditListDlg::ConnectButton(int id, void (CEditListDlg::*handler)()) {
    connect(FindControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
}

CEditListDlg::CEditListDlg(const QString& type, int capacity, int maxName, QWidget* owner)
    : QDialog(owner), m_strType(type), m_nCapacity(capacity), m_nMaxName(maxName) {
    BuildDialog(res::EditListTemplate(), this);
    m_strCaption = QStringLiteral("%1 List").arg(m_strType);
    FindControl<QLabel>(this, res::kEditListCaption)->setText(m_strCaption);
    m_pList = FindControl<QListWidget>(this, res::kEditListItems);
    // A double-click on a row acts like the Rename button.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnRename(); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    ConnectButton(res::kEditListAddNew, &CEditListDlg::OnAddNew);
    ConnectButton(res::kEditListRename, &CEditListDlg::OnRename);
    ConnectButton(res::kEditListDelete, &CEditListDlg::OnDelete);
    ConnectButton(res::kEditListHelp, &CEditListDlg::OnHelp);
    // Runs while the slots are still empty, so the buttons start in a valid state before SetItems
    // fills the list.
    Refill();
    RememberSize(this, QStringLiteral("ListEditorSize"));
}

void CEditListDlg::SetIdRange(std::uint16_t maxId, std::vector<std::uint16_t> reservedIds) {
    m_nMaxId = maxId;
    m_reservedIds = std::move(reservedIds);
}

void CEditListDlg::SetEntryCounts(std::map<std::uint16_t, int> counts, const QString& fate) {
    m_entryCounts = std::move(counts);
    m_strFate = fate;
}

void CEditListDlg::SetItems(const std::vector<ListItem>& items) {
    // All slots are blanked first, so no item from an earlier call survives past the new list's
    // end.
    m_aItems.fill(ListItem{});
    const std::size_t count = std::min<std::size_t>(items.size(), kSlotCount);
    // Copying also stops at the first id 0, since that id ends the list; any items after it are
    // dropped.
    for (std::size_t i = 0; i < count && items[i].id != 0; ++i) {
        m_aItems[i] = ListItem{CutText(items[i].text), items[i].id};
    }
    Refill();
}

std::vector<ListItem> CEditListDlg::Items() const {
    return {m_aItems.begin(), m_aItems.begin() + ItemCount()};
}

std::u16string CEditListDlg::PlaceholderText(int position) {
    return ActivityPlaceholder(position + 1);
}

void CEditListDlg::OnAddNew() {
    // The row count is checked against the caller's capacity. The slot check below still guards
    // the array when the capacity exceeds kSlotCount.
    if (m_pList->count() >= m_nCapacity) {
        ShowProgramError(res::kErrorListFull);
        return;
    }
    const std::optional<QString> name =
        AppPrompts().Input(this, QStringLiteral("Add New %1").arg(m_strType),
                           QStringLiteral("Please enter a name for the new %1:").arg(m_strType),
                           QString(), m_nMaxName);
    const int slot = ItemCount();
    // Position -1 makes the duplicate check compare the name with every item.
    const std::optional<std::u16string> accepted = AcceptableName(name, -1);
    if (!accepted || slot >= kSlotCount) {
        return;
    }
    const std::uint16_t id = TakeNewId();
    // 0 means every id up to the maximum is taken or reserved, so nothing is added.
    if (id == 0) {
        return;
    }
    m_aItems[slot] = ListItem{*accepted, id};
    Refill();
}

void CEditListDlg::OnRename() {
    const int position = SelectedPosition();
    if (position < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    // Rows before the first renamable one are ignored without a message.
    if (position < m_nFirstRenamable) {
        return;
    }
    ListItem& item = m_aItems[position];
    const std::optional<QString> name =
        AppPrompts().Input(this, QStringLiteral("Rename %1").arg(m_strType),
                           QStringLiteral("Please enter a new name for the %1:").arg(m_strType),
                           QString::fromStdU16String(item.text), m_nMaxName);
    const std::optional<std::u16string> accepted = AcceptableName(name, position);
    if (!accepted) {
        return;
    }
    item.text = *accepted;
    Refill();
}

void CEditListDlg::OnDelete() {
    const int position = SelectedPosition();
    if (position < m_nFirstRemovable || position < 0) {
        ShowProgramError(res::kErrorCannotRemove);
        return;
    }
    ListItem& item = m_aItems[position];
    // A placeholder row stands for an unused slot: deleting it only blanks the row.
    if (m_bPlaceholders && item.text == PlaceholderText(position)) {
        item.text.clear();
        return;
    }
    if (!ConfirmRemoval(position)) {
        return;
    }
    // In placeholder mode the slot keeps its id and position and gets its placeholder text back;
    // otherwise the later items move up one slot.
    if (m_bPlaceholders) {
        item.text = PlaceholderText(position);
    } else {
        RemoveSlot(position);
    }
    Refill();
}

void CEditListDlg::OnHelp() {
    ShowProgramError(res::kErrorNoHelp);
}

int CEditListDlg::ItemCount() const {
    // The position of the first id 0 is the count. A full array with no id 0 gives kSlotCount.
    const auto end = std::find_if(m_aItems.begin(), m_aItems.end(),
                                  [](const ListItem& item) { return item.id == 0; });
    return static_cast<int>(end - m_aItems.begin());
}

int CEditListDlg::SelectedPosition() const {
    const QListWidgetItem* current = m_pList->currentItem();
    // A current item that is not selected counts as no selection, and so does a row at or beyond
    // the item count.
    if (current == nullptr || !current->isSelected()) {
        return -1;
    }
    const int row = m_pList->row(current);
    return row < ItemCount() ? row : -1;
}

bool CEditListDlg::IdInUse(std::uint16_t id) const {
    const auto end = m_aItems.begin() + ItemCount();
    // An id is in use if a listed item holds it or the caller reserved it. Slots past the end of
    // the list are not searched.
    return std::any_of(m_aItems.begin(), end,
                       [id](const ListItem& item) { return item.id == id; }) ||
           std::find(m_reservedIds.begin(), m_reservedIds.end(), id) != m_reservedIds.end();
}

// The counter's id, unless it is 0, beyond the range or still held by an item
// (a counter that wrapped): then the next free id, starting again from 1.
std::uint16_t CEditListDlg::TakeNewId() {
    // Example: with maxId 255 and a counter of 256, the candidate wraps to 1. If 1 is free, it is
    // returned and the counter becomes 2. At most maxId + 1 candidates are tried, which is enough
    // to visit every id once.
    std::uint32_t candidate = m_nNextId;
    for (std::uint32_t tries = 0; tries <= m_nMaxId; ++tries, ++candidate) {
        if (candidate == 0 || candidate > m_nMaxId) {
            candidate = 1;
        }
        const auto id = static_cast<std::uint16_t>(candidate);
        if (!IdInUse(id)) {
            // For id 65535 the counter wraps to 0, and the next call turns that into 1.
            m_nNextId = static_cast<std::uint16_t>(id + 1);
            return id;
        }
    }
    return 0;
}

bool CEditListDlg::ConfirmRemoval(int position) {
    // A caller's question replaces the default sentence, but the usage line is always appended
    // after a blank line.
    const QString question =
        (!m_strRemoveQuestion.isEmpty()
             ? m_strRemoveQuestion
             : QStringLiteral("Are you sure you want to remove \"%1\" from the %2 list?")
                   .arg(QString::fromStdU16String(m_aItems[position].text), m_strType)) +
        QStringLiteral("\n\n") + UseText(position);
    return AppPrompts().Message(this, question, QStringLiteral("Confirm Removal"),
                                Prompts::Icon::Question,
                                Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

QString CEditListDlg::UseText(int position) const {
    const auto found = m_entryCounts.find(m_aItems[position].id);
    // An id missing from the counts counts as unused. A count of 3 gives "3 entries use it.",
    // followed by the fate text when one was set.
    const int count = found == m_entryCounts.end() ? 0 : found->second;
    if (count == 0) {
        return QStringLiteral("No entry uses it.");
    }
    const QString uses = count == 1 ? QStringLiteral("1 entry uses it.")
                                    : QStringLiteral("%1 entries use it.").arg(count);
    return m_strFate.isEmpty() ? uses : uses + QLatin1Char(' ') + m_strFate;
}

std::optional<std::u16string> CEditListDlg::AcceptableName(const std::optional<QString>& typed,
                                                           int position) {
    // A cancelled prompt or empty input is dropped without a message. Only a name that is blank
    // after trimming gets one.
    if (!typed || typed->isEmpty()) {
        return std::nullopt;
    }
    const QString name = typed->trimmed();
    if (name.isEmpty()) {
        RefuseName(QStringLiteral("A name cannot be blank."));
        return std::nullopt;
    }
    if (name.size() > m_nMaxName) {
        RefuseName(QStringLiteral("A name in the %1 list holds at most %2 characters.")
                       .arg(m_strType)
                       .arg(m_nMaxName));
        return std::nullopt;
    }
    const std::u16string text = name.toStdU16String();
    // Duplicates are found by exact comparison, so "Road" and "road" can both be listed. The item
    // being renamed is skipped, so it may keep its own name.
    for (int other = 0; other < ItemCount(); ++other) {
        if (other != position && m_aItems[other].text == text) {
            RefuseName(QStringLiteral("The %1 list already holds \"%2\".").arg(m_strType, name));
            return std::nullopt;
        }
    }
    // If the user declines text the file cannot hold, nothing is stored and the prompt is not
    // shown again.
    if (!ConfirmAnsiText(this, name)) {
        return std::nullopt;
    }
    return text;
}

void CEditListDlg::RefuseName(const QString& text) {
    AppPrompts().Message(this, text, m_strCaption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

// Buttons that could only answer with an error are not offered.
void CEditListDlg::UpdateButtons() {
    const int position = SelectedPosition();
    // Rename and Delete need a selected row at or beyond their first allowed position.
    FindControl<QPushButton>(this, res::kEditListAddNew)->setEnabled(ItemCount() < m_nCapacity);
    FindControl<QPushButton>(this, res::kEditListRename)
        ->setEnabled(position >= 0 && position >= m_nFirstRenamable);
    FindControl<QPushButton>(this, res::kEditListDelete)
        ->setEnabled(position >= 0 && position >= m_nFirstRemovable);
}

void CEditListDlg::RemoveSlot(int position) {
    // Example: removing position 2 moves slots 3 to 199 up into 2 to 198 and blanks slot 199, so
    // the list still ends with id 0.
    std::move(m_aItems.begin() + position + 1, m_aItems.end(), m_aItems.begin() + position);
    m_aItems.back() = ListItem{};
}

void CEditListDlg::Refill() {
    m_pList->clear();
    const int count = ItemCount();
    for (int i = 0; i < count; ++i) {
        m_pList->addItem(QString::fromStdU16String(m_aItems[i].text));
    }
    // No row stays selected after a rebuild, so Rename and Delete stay disabled until the user
    // picks a row again.
    m_pList->setCurrentRow(-1);
    UpdateButtons();
}

} // namespace fellstride
