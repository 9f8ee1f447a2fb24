/*
 * Runs the modal entry dialog: a "Data Entry" tab with the entry's fields and a "Notes" tab. The
 * constructor builds both tabs and starts the data page at once. The notes page starts only when
 * its tab is first shown. On OK, any notes typed are saved and passed to the data page's OnOK. A
 * refusal returns to the data page and keeps the sheet open; success copies the notes, cut to
 * kMaxNotesChars, into the caller's string. RunDataEntrySheet checks the context and hides the
 * command bar while the sheet is up.
 */
#include "dialogs/DataEntrySheet.h"

#include "dialogs/CDataEntryDlg.h"
#include "dialogs/CNotesDlg.h"
#include "dialogs/ProgramError.h"
#include "model/EntryDraft.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/RememberedSize.h"
#include "res/ProgramErrors.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fellstride {

namespace {

// Matches the order of the addTab calls below: Data Entry is tab 0 and Notes is tab 1.
constexpr int kNotesPage = 1;

} // namespace

DataEntrySheet::DataEntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry,
                               int& category, std::u16string& notes)
    : QDialog(context.owner), m_notes(notes) {
    setWindowTitle(newMode ? QStringLiteral("New Log Entry") : QStringLiteral("Edit Log Entry"));
    m_pTabs = new QTabWidget(this);
    m_pDataEntry = new CDataEntryDlg(context, entry, category);
    // No parent is given here; addTab makes the tab widget its parent.
    m_pNotes = new CNotesDlg;
    // The notes are only held here; the edit shows them once the page is started.
    m_pNotes->SetNotes(notes);
    m_pTabs->addTab(m_pDataEntry, QStringLiteral("Data Entry"));
    m_pTabs->addTab(m_pNotes, QStringLiteral("Notes"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DataEntrySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DataEntrySheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(buttons);
    ShowWholeTabs(m_pTabs);
    RememberSize(this, QStringLiteral("EntrySheetSize"));
    m_pDataEntry->OnInitDialog();
    // Connected last, so adding the tabs cannot reach OnPageChanged before the sheet is built.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int page) { OnPageChanged(page); });
}

// The notes page starts when it is first shown; one never shown keeps its text.
void DataEntrySheet::OnPageChanged(int page) {
    if (page == kNotesPage && !m_pNotes->IsStarted()) {
        m_pNotes->OnInitDialog();
    }
}

void DataEntrySheet::accept() {
    // SaveData does nothing if the notes page never started, so Notes() still holds the caller's
    // text.
    m_pNotes->SaveData();
    if (!m_pDataEntry->OnOK(QString::fromStdU16String(m_pNotes->Notes()))) {
        m_pTabs->setCurrentWidget(m_pDataEntry);
        return;
    }
    // Counts UTF-16 code units, the same unit the notes page uses for its limit.
    m_notes = m_pNotes->Notes().substr(0, kMaxNotesChars);
    QDialog::accept();
}

bool RunDataEntrySheet(const EntrySheetContext& context, bool newMode, EntryDraft& draft) {
    // All three are required; a missing one is reported as an unexpected program error and the
    // sheet does not open.
    if (context.log == nullptr || context.appInfo == nullptr || context.settings == nullptr) {
        ShowProgramError(res::kErrorUnexpected);
        return false;
    }
    // The bar is shown again only if it was visible before, so a bar the caller had hidden stays
    // hidden.
    const bool barWasVisible = context.commandBar != nullptr && context.commandBar->isVisible();
    if (barWasVisible) {
        context.commandBar->hide();
    }
    DataEntrySheet sheet(context, newMode, draft.entry, draft.category, draft.notes);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (barWasVisible) {
        context.commandBar->show();
    }
    return accepted;
}

} // namespace fellstride
