#pragma once

// The "Summary Screen" page: the distance unit of the statistics (also the unit
// new entries start in) and the first day of the training week.

#include "dialogs/PreferencesDialog.h"

namespace fellstride {

class SummaryPrefsPage final : public PreferencePage {
public:
    explicit SummaryPrefsPage(SettingsStore& settings, QWidget* parent = nullptr);
};

} // namespace fellstride
