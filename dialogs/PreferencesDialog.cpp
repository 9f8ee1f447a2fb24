#include "dialogs/PreferencesDialog.h"

#include "dialogs/ActivityPrefsPage.h"
#include "dialogs/EntryPrefsPage.h"
#include "dialogs/LogViewPrefsPage.h"
#include "dialogs/SummaryPrefsPage.h"
#include "model/SettingsStore.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/RememberedSize.h"
#include "platform/settings/QtText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

namespace fellstride {

void PreferencePage::CheckRadio(std::initializer_list<int> groupIds, long value) const {
    long position = 0;
    for (int id : groupIds) {
        if (position == value) {
            FindControl<QAbstractButton>(this, id)->setChecked(true);
        }
        ++position;
    }
}

int PreferencePage::CheckedRadio(std::initializer_list<int> groupIds) const {
    int position = 0;
    for (int id : groupIds) {
        if (FindControl<QAbstractButton>(this, id)->isChecked()) {
            return position;
        }
        ++position;
    }
    return -1;
}

bool PreferencePage::IsChecked(int checkBoxId) const {
    return FindControl<QCheckBox>(this, checkBoxId)->isChecked();
}

void PreferencePage::SetChecked(int checkBoxId, bool checked) const {
    FindControl<QCheckBox>(this, checkBoxId)->setChecked(checked);
}

void WriteDigitSetting(SettingsStore& settings, SettingId id, int value) {
    settings.WriteSettingString(id, std::u16string(1, static_cast<char16_t>(u'0' + value)));
}

PreferencesDialog::PreferencesDialog(QWidget* owner, AppInfoBlock& appInfo, SettingsStore& settings)
    : QDialog(owner), m_tabs(new QTabWidget(this)), m_shown(PageCount, false) {
    // The sheet has no title of its own; the program's name stands in.
    setWindowTitle(ToQString(kDisplayName));
    m_pages = {new EntryPrefsPage(appInfo, settings), new LogViewPrefsPage(settings),
               new SummaryPrefsPage(settings), new ActivityPrefsPage(appInfo)};
    const char* const titles[PageCount] = {"Data Entry", "Log Screen", "Summary Screen",
                                           "Activity Setup"};
    for (int page = 0; page < PageCount; ++page) {
        m_tabs->addTab(m_pages[page], QString::fromUtf8(titles[page]));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    ShowWholeTabs(m_tabs);
    RememberSize(this, QStringLiteral("PreferencesSize"));

    OnPageShown(m_tabs->currentIndex());
    connect(m_tabs, &QTabWidget::currentChanged, this, &PreferencesDialog::OnPageShown);
}

void PreferencesDialog::OnPageShown(int index) {
    if (index < 0 || m_shown[index]) {
        return;
    }
    m_shown[index] = true;
    m_pages[index]->Load();
}

void PreferencesDialog::accept() {
    for (int page = 0; page < PageCount; ++page) {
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
