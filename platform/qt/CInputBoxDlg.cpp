/*
 * The generic input box built from the input-box template. The typed text reaches m_strText only
 * when OK passes the length check, so Text() keeps the text from SetText until then. BuildDialog
 * must run first, because KeepFixedSize needs its layout and FindControl needs its named edit.
 */
#include "platform/qt/CInputBoxDlg.h"

#include "platform/qt/DialogBuilder.h"
#include "platform/qt/InputBoxTemplate.h"
#include "platform/qt/Prompts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace fellstride {

CInputBoxDlg::CInputBoxDlg(int maxChars, QWidget* parent)
    : QDialog(parent), m_nMaxChars(std::clamp(maxChars, 1, kMaxText)) {
    BuildDialog(InputBoxTemplate(), this);
    KeepFixedSize(this);
    m_pEdit = FindControl<QLineEdit>(this, kInputBoxText);
    SetTitle(QStringLiteral("Input"));
    SetPrompt(QStringLiteral("Prompt:"));
}

void CInputBoxDlg::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void CInputBoxDlg::SetPrompt(const QString& prompt) {
    FindControl<QLabel>(this, kInputBoxPrompt)->setText(prompt);
}

void CInputBoxDlg::SetText(const QString& text) {
    // This cuts only at kMaxText, not at m_nMaxChars. A caller's text longer than the limit
    // therefore reaches the edit and is refused on OK.
    m_strText = text.left(kMaxText);
    m_pEdit->setText(m_strText);
    m_pEdit->selectAll();
}

void CInputBoxDlg::accept() {
    // On refusal the dialog stays open and m_strText keeps its old value.
    if (m_pEdit->text().size() > m_nMaxChars) {
        AppPrompts().Message(
            this, QStringLiteral("This text holds at most %1 characters.").arg(m_nMaxChars),
            windowTitle(), Prompts::Icon::Warning, Prompts::Buttons::Ok);
        m_pEdit->setFocus();
        return;
    }
    m_strText = m_pEdit->text();
    QDialog::accept();
}

void CInputBoxDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Selecting again once shown means the first keystroke replaces the whole text.
    m_pEdit->selectAll();
    m_pEdit->setFocus();
}

} // namespace fellstride
