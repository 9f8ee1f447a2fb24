#include "platform/qt/InputBox.h"

#include "platform/qt/DialogBuilder.h"
#include "platform/qt/InputBoxTemplate.h"
#include "platform/qt/Prompts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace fellstride {

InputBox::InputBox(int maxChars, QWidget* parent)
    : QDialog(parent), m_maxChars(std::clamp(maxChars, 1, kMaxText)) {
    BuildDialog(InputBoxTemplate(), this);
    KeepFixedSize(this);
    m_edit = FindControl<QLineEdit>(this, kInputBoxText);
    SetTitle(tr("Input"));
    SetPrompt(tr("Prompt:"));
}

void InputBox::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void InputBox::SetPrompt(const QString& prompt) {
    FindControl<QLabel>(this, kInputBoxPrompt)->setText(prompt);
}

void InputBox::SetText(const QString& text) {
    m_text = text.left(kMaxText);
    m_edit->setText(m_text);
    m_edit->selectAll();
}

void InputBox::accept() {
    if (m_edit->text().size() > m_maxChars) {
        AppPrompts().Message(this, tr("This text holds at most %1 characters.").arg(m_maxChars),
                             windowTitle(), Prompts::Icon::Warning, Prompts::Buttons::Ok);
        m_edit->setFocus();
        return;
    }
    m_text = m_edit->text();
    QDialog::accept();
}

void InputBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_edit->selectAll();
    m_edit->setFocus();
}

} // namespace fellstride
