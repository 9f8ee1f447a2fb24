#include "dialogs/EntrySheet.h"

#include "dialogs/EntryFieldsPage.h"
#include "dialogs/EntryNotesPage.h"
#include "dialogs/ProgramError.h"
#include "dialogs/RememberedSize.h"
#include "model/EntryDraft.h"
#include "platform/qt/DialogBuilder.h"
#include "res/ProgramErrors.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fellstride {

namespace {

constexpr int kNotesPage = 1;

} // namespace

EntrySheet::EntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry,
                       int& category, std::u16string& notes)
    : QDialog(context.owner), m_notes(notes) {
    setWindowTitle(newMode ? QCoreApplication::translate("EntrySheet", "New Log Entry")
                           : QCoreApplication::translate("EntrySheet", "Edit Log Entry"));
    m_tabs = new QTabWidget(this);
    m_fieldsPage = new EntryFieldsPage(context, entry, category);
    m_notesPage = new EntryNotesPage;
    m_notesPage->SetNotes(notes);
    m_tabs->addTab(m_fieldsPage, QCoreApplication::translate("EntrySheet", "Data Entry"));
    m_tabs->addTab(m_notesPage, QCoreApplication::translate("EntrySheet", "Notes"));
    QDialogButtonBox* buttons = MakeOkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    m_tabs->setObjectName(QStringLiteral("entrySheetTabs"));
    ShowWholeTabs(m_tabs);
    RememberSize(this, *context.settings, u"EntrySheet");
    m_fieldsPage->Load();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { OnPageChanged(page); });
}

// The notes page starts when it is first shown; one never shown keeps its text.
void EntrySheet::OnPageChanged(int page) {
    if (page == kNotesPage && !m_notesPage->IsStarted()) {
        m_notesPage->Load();
    }
}

void EntrySheet::accept() {
    m_notesPage->SaveData();
    if (!m_fieldsPage->Apply(QString::fromStdU16String(m_notesPage->Notes()))) {
        m_tabs->setCurrentWidget(m_fieldsPage);
        return;
    }
    m_notes = m_notesPage->Notes().substr(0, kMaxNotesChars);
    QDialog::accept();
}

bool RunDataEntrySheet(const EntrySheetContext& context, bool newMode, EntryDraft& draft) {
    if (context.log == nullptr || context.appInfo == nullptr || context.settings == nullptr) {
        ShowProgramError(res::kErrorUnexpected);
        return false;
    }
    const bool barWasVisible = context.commandBar != nullptr && context.commandBar->isVisible();
    if (barWasVisible) {
        context.commandBar->hide();
    }
    EntrySheet sheet(context, newMode, draft.entry, draft.category, draft.notes);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (barWasVisible) {
        context.commandBar->show();
    }
    return accepted;
}

} // namespace fellstride
