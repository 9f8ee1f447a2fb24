#pragma once

// The generic list editor: a list of names, each with a hidden 16-bit id that
// ties it to its stored counterpart, so that renaming never breaks a reference.
// The caller fills the items and options, runs the dialog and reads the items
// back on OK; nothing is stored while the dialog is open.

#include "dialogs/ListTexts.h"
#include "platform/core/DialogTemplate.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace fellstride {

struct ListItem {
    std::u16string text;
    std::uint16_t id = 0; // 0 ends the list
};

class ListEditDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlotCount = 200;
    static constexpr std::size_t kMaxItemChars = 39;

    ListEditDialog(ListTexts texts, int capacity, int maxName, QWidget* owner);

    void SetPlaceholders(bool placeholders) { m_placeholders = placeholders; }
    // A question without the item's name, in place of the texts' own.
    void SetRemoveQuestion(const QString& question) { m_removeQuestion = question; }
    void SetFirstRemovable(int position) { m_firstRemovable = position; }
    // Items before this position keep their name ("Run"): Rename is not offered.
    void SetFirstRenamable(int position) { m_firstRenamable = position; }
    // How many entries use each item, by id, and what becomes of them when it
    // is removed: both are part of the removal question.
    void SetEntryCounts(std::map<std::uint16_t, int> counts, const QString& fate);
    // Ids Add New must never hand out; above maxId it starts again from the
    // lowest unused id (a category id is one byte in the file).
    void SetIdRange(std::uint16_t maxId, std::vector<std::uint16_t> reservedIds);

    // Replaces the items (at most kSlotCount, texts cut to kMaxItemChars) and refills.
    void SetItems(const std::vector<ListItem>& items);
    // The list: the slots up to the first id 0.
    std::vector<ListItem> Items() const;
    std::uint16_t NextId() const { return m_nextId; }
    void SetNextId(std::uint16_t nextId) { m_nextId = nextId; }

    // "%d - Not used" with position + 1.
    static std::u16string PlaceholderText(int position);

    void OnAddNew();
    void OnRename();
    void OnDelete();
    void OnHelp();

private:
    void ConnectButton(const ControlId& id, void (ListEditDialog::*handler)());
    int ItemCount() const;
    int SelectedPosition() const;
    bool IdInUse(std::uint16_t id) const;
    std::uint16_t TakeNewId();
    bool ConfirmRemoval(int position);
    QString UseText(int position) const;
    // The name typed, trimmed; nullopt (after saying why, unless nothing was
    // typed) for a blank, over-long or duplicate name, or when the user goes
    // back rather than have characters stored as "?".
    std::optional<std::u16string> AcceptableName(const std::optional<QString>& typed, int position);
    void RefuseName(const QString& text);
    void UpdateButtons();
    void RemoveSlot(int position);
    void Refill();

    ListTexts m_texts;
    std::array<ListItem, kSlotCount> m_items{};
    std::uint16_t m_nextId = 0;
    int m_capacity;
    int m_maxName;
    int m_firstRemovable = 0;
    int m_firstRenamable = 0;
    std::map<std::uint16_t, int> m_entryCounts;
    QString m_fate;
    bool m_placeholders = false;
    QString m_removeQuestion;
    std::uint16_t m_maxId = 0xFFFF;
    std::vector<std::uint16_t> m_reservedIds;
    QListWidget* m_list = nullptr;
};

} // namespace fellstride
