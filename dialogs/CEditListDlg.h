#pragma once

// The generic list editor: a list of names, each with a hidden 16-bit id that
// ties it to its stored counterpart, so that renaming never breaks a reference.
// The caller fills the items and options, runs the dialog and reads the items
// back on OK; nothing is stored while the dialog is open.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QListWidget;

namespace fellstride {

struct ListItem {
    std::u16string text;
    std::uint16_t id = 0; // 0 ends the list
};

class CEditListDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlotCount = 200;
    static constexpr std::size_t kMaxItemChars = 39;

    CEditListDlg(const QString& type, int capacity, int maxName, QWidget* owner);

    void SetPlaceholders(bool placeholders) { m_bPlaceholders = placeholders; }
    void SetRemoveQuestion(const QString& question) { m_strRemoveQuestion = question; }
    void SetFirstRemovable(int position) { m_nFirstRemovable = position; }
    // Ids Add New must never hand out; above maxId it starts again from the
    // lowest unused id (a category id is one byte in the file).
    void SetIdRange(std::uint16_t maxId, std::vector<std::uint16_t> reservedIds);

    // Replaces the items (at most kSlotCount, texts cut to kMaxItemChars) and refills.
    void SetItems(const std::vector<ListItem>& items);
    // The list: the slots up to the first id 0.
    std::vector<ListItem> Items() const;
    std::uint16_t NextId() const { return m_nNextId; }
    void SetNextId(std::uint16_t nextId) { m_nNextId = nextId; }

    // "%d - Not used" with position + 1.
    static std::u16string PlaceholderText(int position);

    void OnAddNew();
    void OnRename();
    void OnDelete();
    void OnHelp();

private:
    void ConnectButton(int id, void (CEditListDlg::*handler)());
    int ItemCount() const;
    int SelectedPosition() const;
    bool IdInUse(std::uint16_t id) const;
    std::uint16_t TakeNewId();
    bool ConfirmRemoval(int position);
    void RemoveSlot(int position);
    void Refill();

    QString m_strType;
    std::array<ListItem, kSlotCount> m_aItems{};
    std::uint16_t m_nNextId = 0;
    int m_nCapacity;
    int m_nMaxName;
    int m_nFirstRemovable = 0;
    bool m_bPlaceholders = false;
    QString m_strRemoveQuestion;
    QString m_strCaption;
    std::uint16_t m_nMaxId = 0xFFFF;
    std::vector<std::uint16_t> m_reservedIds;
    QListWidget* m_pList = nullptr;
};

} // namespace fellstride
