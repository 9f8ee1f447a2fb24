/*
 * Holds an entry's notes in a wrapping plain-text edit. SaveData reads the edit back only once
 * Load has run, and every text change is cut back to the limit.
 */
#include "dialogs/EntryNotesPage.h"

#include "platform/qt/DialogBuilder.h"
#include "res/NotesTemplate.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace fellstride {

EntryNotesPage::EntryNotesPage(QWidget* parent) : QWidget(parent) {
    BuildControls(res::NotesTemplate(), this);
    m_edit = FindControl<QPlainTextEdit>(this, res::kNotesEditId);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { LimitText(); });
}

void EntryNotesPage::Load() {
    m_edit->setPlainText(QString::fromStdU16String(m_notes));
    m_started = true;
}

void EntryNotesPage::SaveData() {
    if (m_started) {
        m_notes = m_edit->toPlainText().toStdU16String();
    }
}

// Cuts what was just typed or pasted beyond the limit, as a limited edit refuses it.
void EntryNotesPage::LimitText() {
    const int excess = static_cast<int>(m_edit->toPlainText().size()) - kMaxNotesChars;
    if (excess <= 0) {
        return;
    }
    QTextCursor cursor = m_edit->textCursor();
    // The excess is cut just before the cursor, where typing or a paste ends: a 10-character paste
    // at 100 into 250 characters leaves the cursor at 110 and removes 100 to 110. A cursor nearer
    // the start than the excess cuts the tail instead.
    const int end = cursor.position() >= excess ? cursor.position() : kMaxNotesChars + excess;
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_edit->setTextCursor(cursor);
}

} // namespace fellstride
