#pragma once

// The "Summary Screen" page: the distance unit of the statistics (also the unit
// new entries start in) and the first day of the training week.

#include "dialogs/CPreferencesSheet.h"

class QComboBox;

namespace fellstride {

class CSummaryPrefsPage final : public CPreferencePage {
public:
    explicit CSummaryPrefsPage(SettingsStore& settings, QWidget* parent = nullptr);

    void OnPageStart() override;
    void OnOk() override;

private:
    SettingsStore& m_rSettings;
    QComboBox* m_pWeekStart = nullptr;
};

} // namespace fellstride
