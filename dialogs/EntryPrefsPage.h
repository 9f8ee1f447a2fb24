#pragma once

// The "Data Entry" page: which optional fields an entry records, the default
// weight, how a new entry's date is preset, exact temperatures and the custom
// field's label.

#include "dialogs/PreferencesDialog.h"

class QLineEdit;

namespace fellstride {

class EntryPrefsPage final : public PreferencePage {
public:
    EntryPrefsPage(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent = nullptr);

    void Load() override;
    // A default weight an entry could not hold, a label longer than the file
    // holds, or one with characters it cannot hold that the user goes back to,
    // keep the sheet open.
    bool CheckValues() override;
    void Apply() override;

private:
    void ReadCheck(int checkBoxId, SettingId id) const;
    void WriteCheck(int checkBoxId, SettingId id) const;
    bool InKg() const;
    // The weight typed, 0 when empty, -1 when it is not digits only.
    long TypedWeight() const;
    QString Label() const;
    bool Refuse(QLineEdit* edit, const QString& caption, const QString& text);
    void ShowWeightRange();

    AppInfoBlock& m_rAppInfo;
    SettingsStore& m_rSettings;
    QLineEdit* m_weight = nullptr;
    QLineEdit* m_label = nullptr;
};

} // namespace fellstride
