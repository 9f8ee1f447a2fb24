#pragma once

// What the window says and asks about equipment retirement distances: the input
// box that sets one, and the message after a save that carried an item past it.

#include "model/EquipmentRetirement.h"

class QWidget;

namespace fellstride {

class LogDocument;
class SettingsStore;
struct DisplayPrefs;
struct EquipmentRow;

// Asks for the item's retirement distance in the summary unit (empty or 0
// clears it) and stores it; false when cancelled. Text that is no distance is
// refused with a message and asked again.
bool AskRetirementDistance(QWidget* owner, SettingsStore& settings, const EquipmentRow& row,
                           bool km);

// The equipment distances of the log before an entry is saved; after the save,
// TellCrossed names each item the save carried past its retirement distance.
class RetirementWatch {
public:
    RetirementWatch(const LogDocument& log, const DisplayPrefs& prefs,
                    const SettingsStore& settings);

    void TellCrossed(QWidget* owner) const;

private:
    const LogDocument& m_log;
    const DisplayPrefs& m_prefs;
    const SettingsStore& m_settings;
    EquipmentDistances m_before;
};

} // namespace fellstride
