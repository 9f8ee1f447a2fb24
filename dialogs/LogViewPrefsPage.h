#pragma once

// The "Log Screen" page: how distances and dates show and which columns the Log
// Screen shows in which order. The list box is the only copy of the edited
// order until OK writes it into the column slots.

#include "dialogs/PreferencesDialog.h"

class QComboBox;
class QListWidget;

namespace fellstride {

class LogViewPrefsPage final : public PreferencePage {
public:
    explicit LogViewPrefsPage(SettingsStore& settings, QWidget* parent = nullptr);

    void OnMoveUp();
    void OnMoveDown();
    void OnRemove();
    void OnAddToList();
    void OnRestoreDefaults();

private:
    // The list box and the column slots: the slots' columns in order, and on
    // OK the list's columns from slot 0 on, the rest emptied.
    void ShowColumns();
    void StoreColumns();
    int SelectedRow() const;
    void MoveRow(int from, int to);
    void UpdateButtons();

    QListWidget* m_columns = nullptr;
    QComboBox* m_addChoice = nullptr;
};

} // namespace fellstride
