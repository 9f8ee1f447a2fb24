#pragma once

// The Preferences sheet: five pages under tabs, one OK for all of them. A page
// reads its values the first time it is shown and stores them on OK only if it
// was shown, so a page the user never opened changes nothing.

#include "dialogs/SettingBindings.h"
#include "platform/core/DialogTemplate.h"

#include <QDialog>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QTabWidget;

namespace fellstride {

class SettingsStore;
struct AppInfoBlock;

// A page of the sheet. Its controls are bound to their settings rows once, in
// the page's constructor (Bindings()); values that are not settings (the log's
// block) are the page's own.
class PreferencePage : public QWidget {
public:
    explicit PreferencePage(SettingsStore& settings, QWidget* parent = nullptr)
        : QWidget(parent), m_bindings(settings) {}

    // Shows the page's values; called once, when first shown.
    void Load();
    // Checks the values typed before any page stores; false after telling the
    // user what cannot be stored, and the sheet stays open. Called on OK for a
    // page that was shown.
    virtual bool CheckValues() { return true; }
    // Stores the controls' values; called on OK for a page that was shown.
    void Apply();

protected:
    SettingBindings& Bindings() { return m_bindings; }
    virtual void LoadOtherValues() {}
    virtual void ApplyOtherValues() {}

    // Controls of the page's template by id.
    QCheckBox* CheckBox(const ControlId& id) const;
    QComboBox* DropDown(const ControlId& id) const;
    std::vector<QAbstractButton*> RadioGroup(std::initializer_list<ControlId> ids) const;

private:
    SettingBindings m_bindings;
};

class PreferencesDialog final : public QDialog {
public:
    // The tab order, which is also the order in which pages store their values.
    enum Page {
        DataEntryPage,
        LogScreenPage,
        SummaryScreenPage,
        ActivitySetupPage,
        GoalsPage,
        PageCount
    };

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
