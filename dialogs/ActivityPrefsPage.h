#pragma once

// The "Activity Setup" page: pace or speed and the calorie rule of each
// activity. All editing happens on a private copy of the block; only the speed
// flags and the calorie rules reach the live block, and only on OK.

#include "dialogs/PreferencesDialog.h"
#include "model/AppInfoBlock.h"
#include "platform/qt/Prompts.h"

#include <QString>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace fellstride {

class ActivityPrefsPage final : public PreferencePage {
public:
    ActivityPrefsPage(AppInfoBlock& appInfo, SettingsStore& settings, QWidget* parent = nullptr);

    // A typed rate the rule cannot hold keeps the sheet open.
    bool CheckValues() override;

private:
    void LoadOtherValues() override;
    void ApplyOtherValues() override;
    // The activity number shown at the selected position, or -1.
    int SelectedActivity() const;
    void OnActivitySelected();
    void ShowActivity(int activity);
    void OnControlChanged();
    // The typed rate can be stored: it is a number from 0 to 4.095, and one
    // with more than thousandths the user agrees to have rounded. Otherwise
    // says why and returns false.
    bool CheckRate();
    bool RefuseRate(const QString& text, Prompts::Buttons buttons);
    // Stores the controls into the copy; the rate has been checked.
    void StorePending();

    AppInfoBlock& m_rLiveAppInfo;
    AppInfoBlock m_appInfo{};
    // The activity number at each list position.
    std::vector<int> m_activities;
    // The activity whose controls were changed and not yet stored; -1 when none.
    int m_pending = -1;
    // The rate text as shown for the activity on screen, to tell a typed rate
    // from one left alone.
    QString m_shownRate;
    QComboBox* m_activityBox = nullptr;
    QComboBox* m_display = nullptr;
    QLineEdit* m_rate = nullptr;
    QComboBox* m_basis = nullptr;
};

// The calorie rate typed as text, in thousandths rounded to the nearest (0.7
// gives 700), read with "." as the point whatever the user's locale. Empty
// text gives 0; text that is no number, or a rate outside 0-4.095, nullopt.
std::optional<int> ReadRateThousandths(const QString& text);

} // namespace fellstride
