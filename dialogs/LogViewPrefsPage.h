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

    void Load() override;
    void Apply() override;

    void OnMoveUp();
    void OnMoveDown();
    void OnRemove();
    void OnAddToList();
    void OnRestoreDefaults();

private:
    int SelectedRow() const;
    void MoveRow(int from, int to);
    void ShowMessage(const QString& text, const QString& caption);

    SettingsStore& m_rSettings;
    QListWidget* m_columns = nullptr;
    QComboBox* m_addChoice = nullptr;
};

} // namespace fellstride
