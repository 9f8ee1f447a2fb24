#pragma once

// The "Activity Setup" page: pace or speed and the calorie rule of each
// activity. All editing happens on a private copy of the block; only the speed
// flags and the calorie rules reach the live block, and only on OK.

#include "dialogs/CPreferencesSheet.h"
#include "model/AppInfoBlock.h"

#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;

namespace fellstride {

class CActivityPrefs final : public CPreferencePage {
public:
    explicit CActivityPrefs(AppInfoBlock& appInfo, QWidget* parent = nullptr);

    void OnPageStart() override;
    void OnOk() override;

private:
    // The activity number shown at the selected position, or -1.
    int SelectedActivity() const;
    void OnActivitySelected();
    void ShowActivity(int activity);
    void OnControlChanged();
    void StorePending();

    AppInfoBlock& m_rLiveAppInfo;
    AppInfoBlock m_appInfo{};
    // The activity number at each list position.
    std::vector<int> m_activities;
    // The activity whose controls were changed and not yet stored; -1 when none.
    int m_nPending = -1;
    // The rate text as shown for the activity on screen, to tell a typed rate
    // from one left alone.
    QString m_shownRate;
    QComboBox* m_pActivities = nullptr;
    QComboBox* m_pDisplay = nullptr;
    QLineEdit* m_pRate = nullptr;
    QComboBox* m_pBasis = nullptr;
};

// The calorie rate typed as text, in thousandths: read with "." as the point
// whatever the user's locale, taken to single precision, truncated and held to
// 0-4095. Nothing readable gives 0.
int ReadRateThousandths(const QString& text);

} // namespace fellstride
