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

    // A default weight an entry could not hold, a label longer than the file
    // holds, or one with characters it cannot hold that the user goes back to,
    // keep the sheet open.
    bool CheckValues() override;

private:
    // The label lives in the log's block.
    void LoadOtherValues() override;
    void ApplyOtherValues() override;
    // The weight and its unit show the default weight in effect, which
    // depends on both.
    void BindDefaultWeight();
    bool InKg() const;
    // The weight typed, 0 when empty, -1 when it is not digits only.
    int TypedWeight() const;
    QString Label() const;
    bool Refuse(QLineEdit* edit, const QString& caption, const QString& text);
    void ShowWeightRange();

    AppInfoBlock& m_rAppInfo;
    QLineEdit* m_weight = nullptr;
    QLineEdit* m_label = nullptr;
};

} // namespace fellstride
