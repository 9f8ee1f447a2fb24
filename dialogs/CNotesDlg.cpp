/*
 * Holds the notes text of an entry and shows it in a wrapping plain-text edit. The text reaches
 * the edit only when OnInitDialog starts the page, and SaveData copies it back only after that. A
 * page that was never shown therefore leaves m_strNotes as it was set. Every change to the text is
 * checked against kMaxNotesChars and cut back to fit.
 */
#include "dialogs/CNotesDlg.h"

#include "platform/qt/DialogBuilder.h"
#include "res/NotesTemplate.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace fellstride {

CNotesDlg::CNotesDlg(QWidget* parent) : QWidget(parent) {
    BuildControls(res::NotesTemplate(), this);
    m_pEdit = FindControl<QPlainTextEdit>(this, res::kNotesEditId);
    m_pEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The check runs on every change, so a paste is cut back straight after it lands.
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, [this] { LimitText(); });
}

void CNotesDlg::OnInitDialog() {
    m_pEdit->setPlainText(QString::fromStdU16String(m_strNotes));
    m_bStarted = true;
}

void CNotesDlg::SaveData() {
    if (m_bStarted) {
        m_strNotes = m_pEdit->toPlainText().toStdU16String();
    }
}

// Cuts what was just typed or pasted beyond the limit, as a limited edit refuses it.
void CNotesDlg::LimitText() {
    const int excess = static_cast<int>(m_pEdit->toPlainText().size()) - kMaxNotesChars;
    if (excess <= 0) {
        return;
    }
    QTextCursor cursor = m_pEdit->textCursor();
    // Removes the excess just before the cursor, where the new text went in. For example, with a
    // limit of 10, 12 characters and the cursor at 7, characters 5 to 7 are cut. If the cursor
    // sits before the excess, the tail from the limit onward is cut. Removing the text emits
    // textChanged again, and that second call finds no excess.
    const int end = cursor.position() >= excess ? cursor.position() : kMaxNotesChars + excess;
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_pEdit->setTextCursor(cursor);
}

} // namespace fellstride
