#pragma once

// The Preferences sheet: four pages under tabs, one OK for all of them. A page
// reads its values the first time it is shown and stores them on OK only if it
// was shown, so a page the user never opened changes nothing.

#include "model/SettingId.h"

#include <QDialog>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QTabWidget;

namespace fellstride {

class SettingsStore;
struct AppInfoBlock;

class PreferencePage : public QWidget {
public:
    using QWidget::QWidget;

    // Reads the page's values into its controls; called once, when first shown.
    virtual void Load() = 0;
    // Checks the values typed before any page stores; false after telling the
    // user what cannot be stored, and the sheet stays open. Called on OK for a
    // page that was shown.
    virtual bool CheckValues() { return true; }
    // Stores the controls' values; called on OK for a page that was shown.
    virtual void Apply() = 0;

protected:
    // Checks the radio button at position value of the group, or none when the
    // value is outside the group.
    void CheckRadio(std::initializer_list<int> groupIds, long value) const;
    // The position of the checked radio button of the group, -1 when none.
    int CheckedRadio(std::initializer_list<int> groupIds) const;
    bool IsChecked(int checkBoxId) const;
    void SetChecked(int checkBoxId, bool checked) const;
};

// A choice stored as one character, '0' + value. Pages always show a choice
// (the one in effect for a stored number outside the choices), so the value is
// never -1, which would store '/'.
void WriteDigitSetting(SettingsStore& settings, SettingId id, int value);

class PreferencesDialog final : public QDialog {
public:
    // The tab order, which is also the order in which pages store their values.
    enum Page { DataEntryPage, LogScreenPage, SummaryScreenPage, ActivitySetupPage, PageCount };

    PreferencesDialog(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings);

    QTabWidget* Tabs() const { return m_tabs; }
    bool WasShown(Page page) const { return m_shown[page]; }

    // Lets every shown page check, then store its values, then closes with OK.
    // A page that refuses its values is brought to the front instead.
    void accept() override;

private:
    void OnPageShown(int index);

    QTabWidget* m_tabs = nullptr;
    std::vector<PreferencePage*> m_pages;
    std::vector<bool> m_shown;
};

} // namespace fellstride
