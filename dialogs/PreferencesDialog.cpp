/*
 * Runs the Preferences sheet: a tab widget holding five PreferencePage objects, whose Load and
 * Apply run the page's bindings first and then its own values. A page is loaded the first time its
 * tab becomes current, as recorded in m_shown. accept checks every loaded page before any page
 * stores, then applies the loaded pages in tab order.
 */
#include "dialogs/PreferencesDialog.h"

#include "dialogs/ActivityPrefsPage.h"
#include "dialogs/EntryPrefsPage.h"
#include "dialogs/GoalsPrefsPage.h"
#include "dialogs/LogViewPrefsPage.h"
#include "dialogs/RememberedSize.h"
#include "dialogs/SummaryPrefsPage.h"
#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fellstride {

// Bound controls are filled before LoadOtherValues runs, so an override finds them already showing
// the stored values.
void PreferencePage::Load() {
    m_bindings.Load();
    LoadOtherValues();
}

void PreferencePage::Apply() {
    m_bindings.Apply();
    ApplyOtherValues();
}

QCheckBox* PreferencePage::CheckBox(const ControlId& id) const {
    return FindControl<QCheckBox>(this, id);
}

QComboBox* PreferencePage::DropDown(const ControlId& id) const {
    return FindControl<QComboBox>(this, id);
}

// The positions in the returned vector follow the order of ids, which is the choice order the
// radio binding uses.
std::vector<QAbstractButton*>
PreferencePage::RadioGroup(std::initializer_list<ControlId> ids) const {
    std::vector<QAbstractButton*> group;
    for (const ControlId& id : ids) {
        group.push_back(FindControl<QAbstractButton>(this, id));
    }
    return group;
}

PreferencesDialog::PreferencesDialog(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings)
    : QDialog(owner), m_tabs(new QTabWidget(this)), m_shown(PageCount, false) {
    // The sheet has no title of its own; the program's name stands in.
    setWindowTitle(ToQString(kDisplayName));
    // This order must match the Page enum and the titles below, because the tabs, m_pages and
    // m_shown are all indexed by the same page number.
    m_pages = {new EntryPrefsPage(appInfo, settings), new LogViewPrefsPage(settings),
               new SummaryPrefsPage(settings), new ActivityPrefsPage(appInfo, settings),
               new GoalsPrefsPage(appInfo, settings)};
    // QT_TRANSLATE_NOOP only marks these titles for extraction. The lookup happens in the loop
    // below, under the same context.
    const char* const titles[PageCount] = {QT_TRANSLATE_NOOP("PreferencesDialog", "Data Entry"),
                                           QT_TRANSLATE_NOOP("PreferencesDialog", "Log Screen"),
                                           QT_TRANSLATE_NOOP("PreferencesDialog", "Summary Screen"),
                                           QT_TRANSLATE_NOOP("PreferencesDialog", "Activity Setup"),
                                           QT_TRANSLATE_NOOP("PreferencesDialog", "Goals")};
    for (int page = 0; page < PageCount; ++page) {
        m_tabs->addTab(m_pages[page],
                       QCoreApplication::translate("PreferencesDialog", titles[page]));
    }
    QDialogButtonBox* buttons = MakeOkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    m_tabs->setObjectName(QStringLiteral("preferenceTabs"));
    ShowWholeTabs(m_tabs);
    RememberSize(this, settings, u"Preferences");

    // The first tab is already current before the signal is connected, so it is loaded by hand
    // here. Without this call, the opening page would stay empty until the user switched tabs.
    OnPageShown(m_tabs->currentIndex());
    connect(m_tabs, &QTabWidget::currentChanged, this, &PreferencesDialog::OnPageShown);
}

void PreferencesDialog::OnPageShown(int index) {
    // index is -1 when there is no current tab. A page that is already loaded is not reloaded, so
    // edits survive switching away and back.
    if (index < 0 || m_shown[index]) {
        return;
    }
    m_shown[index] = true;
    m_pages[index]->Load();
}

void PreferencesDialog::accept() {
    for (int page = 0; page < PageCount; ++page) {
        // All checks finish before any page applies, so a refusal leaves the settings untouched.
        // The first refusing page in tab order is brought to the front.
        if (m_shown[page] && !m_pages[page]->CheckValues()) {
            m_tabs->setCurrentIndex(page);
            return;
        }
    }
    for (int page = 0; page < PageCount; ++page) {
        if (m_shown[page]) {
            m_pages[page]->Apply();
        }
    }
    QDialog::accept();
}

} // namespace fellstride
