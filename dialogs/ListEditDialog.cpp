/*
 * Implements the generic list editor over a fixed array of kSlotCount slots, whose items run up to
 * the first id 0. The QListWidget is only a view of that array, rebuilt by Refill after every
 * change. Add New and Rename prompt for a name, check it through AcceptableName and edit the slots
 * directly; new ids come from TakeNewId, which skips ids held by live items or reserved. Delete
 * either shifts later slots down or, with placeholders on, restores the slot's placeholder text so
 * positions never move. UpdateButtons runs on every refill and selection change and enables only
 * the buttons that could succeed.
 */
#include "dialogs/ListEditDialog.h"

#include "dialogs/ProgramError.h"
#include "model/AppInfoBlock.h"
#include "platform/qt/AnsiTextPrompt.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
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

// Keeps the first kMaxItemChars UTF-16 code units, so a 45-unit stored name loads as 39.
std::u16string CutText(std::u16string text) {
    if (text.size() > ListEditDialog::kMaxItemChars) {
        text.resize(ListEditDialog::kMaxItemChars);
    }
    return text;
}

} // namespace

void ListEditDialog::ConnectButton(const ControlId& id, void (ListEditDialog::*handler)()) {
    connect(FindControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
}

ListEditDialog::ListEditDialog(ListTexts texts, int capacity, int maxName, QWidget* owner)
    : QDialog(owner), m_texts(std::move(texts)), m_capacity(capacity), m_maxName(maxName) {
    BuildDialog(res::EditListTemplate(), this);
    FindControl<QLabel>(this, res::kEditListCaption)->setText(m_texts.caption);
    m_list = FindControl<QListWidget>(this, res::kEditListItems);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnRename(); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    ConnectButton(res::kEditListAddNew, &ListEditDialog::OnAddNew);
    ConnectButton(res::kEditListRename, &ListEditDialog::OnRename);
    ConnectButton(res::kEditListDelete, &ListEditDialog::OnDelete);
    ConnectButton(res::kEditListHelp, &ListEditDialog::OnHelp);
    Refill();
}

void ListEditDialog::SetIdRange(std::uint16_t maxId, std::vector<std::uint16_t> reservedIds) {
    m_maxId = maxId;
    m_reservedIds = std::move(reservedIds);
}

void ListEditDialog::SetEntryCounts(std::map<std::uint16_t, int> counts, const QString& fate) {
    m_entryCounts = std::move(counts);
    m_fate = fate;
}

void ListEditDialog::SetItems(const std::vector<ListItem>& items) {
    // Every slot is cleared first, so items from an earlier call cannot survive past the end of
    // the new list.
    m_items.fill(ListItem{});
    const std::size_t count = std::min<std::size_t>(items.size(), kSlotCount);
    // Copying stops at the first id 0, since that slot would end the list anyway; any items after
    // it are dropped.
    for (std::size_t i = 0; i < count && items[i].id != 0; ++i) {
        m_items[i] = ListItem{CutText(items[i].text), items[i].id};
    }
    Refill();
}

std::vector<ListItem> ListEditDialog::Items() const {
    return {m_items.begin(), m_items.begin() + ItemCount()};
}

std::u16string ListEditDialog::PlaceholderText(int position) {
    return ActivityPlaceholder(position + 1);
}

void ListEditDialog::OnAddNew() {
    // Capacity may be lower than kSlotCount. The widget's row count equals ItemCount after each
    // Refill.
    if (m_list->count() >= m_capacity) {
        ShowProgramError(res::kErrorListFull);
        return;
    }
    const std::optional<QString> name =
        AppPrompts().Input(this, m_texts.addTitle, m_texts.addPrompt, QString(), m_maxName);
    const int slot = ItemCount();
    const std::optional<std::u16string> accepted = AcceptableName(name, -1);
    // The slot check keeps the array write in bounds even if capacity exceeds kSlotCount.
    if (!accepted || slot >= kSlotCount) {
        return;
    }
    const std::uint16_t id = TakeNewId();
    // 0 means every id from 1 to m_maxId is taken; the typed name is then dropped without a
    // message.
    if (id == 0) {
        return;
    }
    m_items[slot] = ListItem{*accepted, id};
    Refill();
}

void ListEditDialog::OnRename() {
    const int position = SelectedPosition();
    if (position < 0) {
        ShowProgramError(res::kErrorNothingSelected);
        return;
    }
    // Items before m_firstRenamable are skipped silently, which also covers a double-click on
    // them.
    if (position < m_firstRenamable) {
        return;
    }
    ListItem& item = m_items[position];
    const std::optional<QString> name =
        AppPrompts().Input(this, m_texts.renameTitle, m_texts.renamePrompt,
                           QString::fromStdU16String(item.text), m_maxName);
    const std::optional<std::u16string> accepted = AcceptableName(name, position);
    if (!accepted) {
        return;
    }
    item.text = *accepted;
    Refill();
}

void ListEditDialog::OnDelete() {
    const int position = SelectedPosition();
    if (position < m_firstRemovable || position < 0) {
        ShowProgramError(res::kErrorCannotRemove);
        return;
    }
    ListItem& item = m_items[position];
    // A placeholder row stands for an unused slot: deleting it only blanks the row.
    if (m_placeholders && item.text == PlaceholderText(position)) {
        item.text.clear();
        return;
    }
    if (!ConfirmRemoval(position)) {
        return;
    }
    // With placeholders on, the slot and its id stay and only the text returns to the placeholder,
    // so later items keep their positions. Otherwise the later items shift down one slot.
    if (m_placeholders) {
        item.text = PlaceholderText(position);
    } else {
        RemoveSlot(position);
    }
    Refill();
}

void ListEditDialog::OnHelp() {
    ShowProgramError(res::kErrorNoHelp);
}

int ListEditDialog::ItemCount() const {
    // Counts the leading slots with a nonzero id. For example, ids 4, 9, 0, 7 give 2, and the 7 is
    // never shown.
    const auto end = std::find_if(m_items.begin(), m_items.end(),
                                  [](const ListItem& item) { return item.id == 0; });
    return static_cast<int>(end - m_items.begin());
}

int ListEditDialog::SelectedPosition() const {
    const QListWidgetItem* current = m_list->currentItem();
    // The current item counts only while it is selected; after Refill no row is current.
    if (current == nullptr || !current->isSelected()) {
        return -1;
    }
    const int row = m_list->row(current);
    return row < ItemCount() ? row : -1;
}

bool ListEditDialog::IdInUse(std::uint16_t id) const {
    const auto end = m_items.begin() + ItemCount();
    // Only live items are checked, so ids left in slots past the end do not block reuse.
    return std::any_of(m_items.begin(), end,
                       [id](const ListItem& item) { return item.id == id; }) ||
           std::find(m_reservedIds.begin(), m_reservedIds.end(), id) != m_reservedIds.end();
}

// The counter's id, unless it is 0, beyond the range or still held by an item
// (a counter that wrapped): then the next free id, starting again from 1.
std::uint16_t ListEditDialog::TakeNewId() {
    // For example, with maxId 255 and a counter of 256, the first try wraps to 1. If ids 1 and 2
    // are held, it returns 3 and sets the counter to 4. The loop makes maxId + 1 tries, enough to
    // visit every id from 1 to maxId.
    std::uint32_t candidate = m_nextId;
    for (std::uint32_t tries = 0; tries <= m_maxId; ++tries, ++candidate) {
        if (candidate == 0 || candidate > m_maxId) {
            candidate = 1;
        }
        const auto id = static_cast<std::uint16_t>(candidate);
        if (!IdInUse(id)) {
            // The counter wraps to 0 after 0xFFFF, and the next call then restarts from 1.
            m_nextId = static_cast<std::uint16_t>(id + 1);
            return id;
        }
    }
    return 0;
}

bool ListEditDialog::ConfirmRemoval(int position) {
    // A fixed question from SetRemoveQuestion wins over the texts' question filled with the item's
    // name. The use line follows after a blank line.
    const QString question =
        (!m_removeQuestion.isEmpty()
             ? m_removeQuestion
             : m_texts.removeQuestion.arg(QString::fromStdU16String(m_items[position].text))) +
        QStringLiteral("\n\n") + UseText(position);
    return AppPrompts().Message(this, question, tr("Confirm Removal"), Prompts::Icon::Question,
                                Prompts::Buttons::YesNoDefaultNo) == Prompts::Answer::Yes;
}

QString ListEditDialog::UseText(int position) const {
    const auto found = m_entryCounts.find(m_items[position].id);
    // Items missing from the counts map are taken as unused.
    const int count = found == m_entryCounts.end() ? 0 : found->second;
    if (count == 0) {
        return tr("No entry uses it.");
    }
    const QString uses = count == 1 ? tr("1 entry uses it.") : tr("%1 entries use it.").arg(count);
    // The fate sentence is added only when at least one entry uses the item.
    return m_fate.isEmpty() ? uses : uses + QLatin1Char(' ') + m_fate;
}

std::optional<std::u16string> ListEditDialog::AcceptableName(const std::optional<QString>& typed,
                                                             int position) {
    // A cancelled or empty prompt returns nullopt without a message; only a name of spaces is
    // refused aloud.
    if (!typed || typed->isEmpty()) {
        return std::nullopt;
    }
    const QString name = typed->trimmed();
    if (name.isEmpty()) {
        RefuseName(tr("A name cannot be blank."));
        return std::nullopt;
    }
    // The length is checked after trimming, in UTF-16 code units.
    if (name.size() > m_maxName) {
        RefuseName(m_texts.tooLong.arg(m_maxName));
        return std::nullopt;
    }
    const std::u16string text = name.toStdU16String();
    // A duplicate is an exact, case-sensitive match on the trimmed name. position excludes the
    // item being renamed, or is -1 for a new item, so renaming an item to its own name passes.
    for (int other = 0; other < ItemCount(); ++other) {
        if (other != position && m_items[other].text == text) {
            RefuseName(m_texts.duplicate.arg(name));
            return std::nullopt;
        }
    }
    if (!ConfirmAnsiText(this, name)) {
        return std::nullopt;
    }
    return text;
}

void ListEditDialog::RefuseName(const QString& text) {
    AppPrompts().Message(this, text, m_texts.caption, Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

// Buttons that could only answer with an error are not offered.
void ListEditDialog::UpdateButtons() {
    const int position = SelectedPosition();
    // Add New depends only on the item count, so it stays enabled with nothing selected.
    FindControl<QPushButton>(this, res::kEditListAddNew)->setEnabled(ItemCount() < m_capacity);
    FindControl<QPushButton>(this, res::kEditListRename)
        ->setEnabled(position >= 0 && position >= m_firstRenamable);
    FindControl<QPushButton>(this, res::kEditListDelete)
        ->setEnabled(position >= 0 && position >= m_firstRemovable);
}

void ListEditDialog::RemoveSlot(int position) {
    // Shifts every later slot down one, empty ones included, then clears the last slot so the
    // array still ends in id 0.
    std::move(m_items.begin() + position + 1, m_items.end(), m_items.begin() + position);
    m_items.back() = ListItem{};
}

void ListEditDialog::Refill() {
    m_list->clear();
    const int count = ItemCount();
    for (int i = 0; i < count; ++i) {
        m_list->addItem(QString::fromStdU16String(m_items[i].text));
    }
    // Leaving no row current keeps Rename and Delete disabled until the user selects again.
    m_list->setCurrentRow(-1);
    UpdateButtons();
}

} // namespace fellstride
