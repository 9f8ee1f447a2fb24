#pragma once

// The "Data Entry" page: which optional fields an entry records, the default
// weight, how a new entry's date is preset, exact temperatures and the custom
// field's label.

#include "dialogs/CPreferencesSheet.h"

namespace fellstride {

class CDataEntryPrefs final : public CPreferencePage {
public:
    CDataEntryPrefs(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent = nullptr);

    void OnPageStart() override;
    void OnOk() override;

private:
    void ReadCheck(int checkBoxId, SettingId id) const;
    void WriteCheck(int checkBoxId, SettingId id) const;

    AppInfoBlock& m_rAppInfo;
    SettingsStore& m_rSettings;
};

} // namespace fellstride
