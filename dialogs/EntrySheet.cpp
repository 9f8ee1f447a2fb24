/*
 * Runs the modal sheet that edits one log entry, its category and its notes in two tabs. The
 * fields page loads at once and its control values are captured, while the notes page loads only
 * when first shown. OK stores everything through the fields page and writes the notes back only if
 * that succeeds. Cancel and Escape ask before losing changes.
 */
#include "dialogs/EntrySheet.h"

#include "dialogs/EntryFieldsPage.h"
#include "dialogs/EntryNotesPage.h"
#include "dialogs/ProgramError.h"
#include "dialogs/RememberedSize.h"
#include "model/EntryDraft.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "res/ProgramErrors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fellstride {

namespace {

// Tab index of the notes page, matching the order in which the tabs are added.
constexpr int kNotesPage = 1;

// What the page's controls hold, to tell whether the user changed anything.
QStringList ValuesOf(const QWidget& page) {
    // The lists are compared in full, so the controls must come in the same order on both calls;
    // each check box or radio button adds 1 or 0.
    QStringList values;
    for (const QLineEdit* edit : page.findChildren<QLineEdit*>()) {
        values << edit->text();
    }
    for (const QComboBox* choice : page.findChildren<QComboBox*>()) {
        values << QString::number(choice->currentIndex());
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        values << QString::number(button->isChecked());
    }
    return values;
}

} // namespace

EntrySheet::EntrySheet(const EntrySheetContext& context, bool newMode, LogEntry& entry,
                       int& category, std::u16string& notes)
    : QDialog(context.owner), m_notes(notes) {
    setWindowTitle(newMode ? QCoreApplication::translate("EntrySheet", "New Log Entry")
                           : QCoreApplication::translate("EntrySheet", "Edit Log Entry"));
    m_tabs = new QTabWidget(this);
    // The pages are made without a parent; addTab reparents them into the tab widget.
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
    // Load runs before the snapshot, so the loaded values, not the empty controls, count as
    // unchanged.
    m_fieldsPage->Load();
    m_loadedValues = ValuesOf(*m_fieldsPage);
    m_loadedNotes = notes;
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { OnPageChanged(page); });
    AddPageKeys();
}

// Drop-downs and the date field keep Ctrl+Tab to themselves; as shortcuts of
// the sheet the keys switch pages from any control.
void EntrySheet::AddPageKeys() {
    const auto addKey = [this](QKeySequence::StandardKey key, const char* name, int step) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(QString::fromLatin1(name));
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            // Adding count keeps the index non-negative: with two tabs, going back from 0 gives (0
            // - 1 + 2) % 2 = 1.
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    };
    addKey(QKeySequence::NextChild, "nextPageKey", 1);
    addKey(QKeySequence::PreviousChild, "previousPageKey", -1);
}

// The notes page starts when it is first shown; one never shown keeps its text.
void EntrySheet::OnPageChanged(int page) {
    if (page == kNotesPage && !m_notesPage->IsStarted()) {
        m_notesPage->Load();
    }
}

void EntrySheet::accept() {
    // The edit's text is saved first, so Apply checks the notes as they now read.
    m_notesPage->SaveData();
    if (!m_fieldsPage->Apply(QString::fromStdU16String(m_notesPage->Notes()))) {
        // A refusal leaves the sheet open with the fields page in front.
        m_tabs->setCurrentWidget(m_fieldsPage);
        return;
    }
    // Notes reach the caller only on success, cut to kMaxNotesChars UTF-16 units; a notes page
    // never shown still holds the text it was given.
    m_notes = m_notesPage->Notes().substr(0, kMaxNotesChars);
    QDialog::accept();
}

bool EntrySheet::IsChanged() {
    m_notesPage->SaveData();
    // SaveData first makes Notes the edit's current text; an unstarted page keeps the given notes,
    // which then equal the loaded ones.
    return m_notesPage->Notes() != m_loadedNotes || ValuesOf(*m_fieldsPage) != m_loadedValues;
}

// Escape and Cancel lose what was typed: with something typed, the user says
// so first; Enter keeps editing.
void EntrySheet::reject() {
    if (IsChanged()) {
        const QStringList choices{QCoreApplication::translate("EntrySheet", "Keep Editing"),
                                  QCoreApplication::translate("EntrySheet", "Discard")};
        const std::optional<int> chosen =
            AppPrompts().Choose(this,
                                QCoreApplication::translate(
                                    "EntrySheet", "Discard the changes you made to this entry?"),
                                QCoreApplication::translate("EntrySheet", "Discard Changes"),
                                Prompts::Icon::Question, choices);
        // Only Discard, at index 1, closes the sheet; Keep Editing, or a prompt closed without a
        // choice, keeps it open.
        if (chosen != 1) {
            return;
        }
    }
    QDialog::reject();
}

bool RunDataEntrySheet(const EntrySheetContext& context, bool newMode, EntryDraft& draft) {
    // Without the log, its block or the settings, no sheet is shown and the draft is left
    // untouched.
    if (context.log == nullptr || context.appInfo == nullptr || context.settings == nullptr) {
        ShowProgramError(res::kErrorUnexpected);
        return false;
    }
    // The bar stays where it is, so that the window does not jump, but out of reach.
    const bool barWasEnabled = context.commandBar != nullptr && context.commandBar->isEnabled();
    if (barWasEnabled) {
        context.commandBar->setEnabled(false);
    }
    EntrySheet sheet(context, newMode, draft.entry, draft.category, draft.notes);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (barWasEnabled) {
        context.commandBar->setEnabled(true);
    }
    return accepted;
}

} // namespace fellstride
