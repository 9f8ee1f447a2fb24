#include "platform/qt/InputBox.h"

#include "platform/qt/DialogBuilder.h"
#include "platform/qt/InputBoxTemplate.h"
#include "platform/qt/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace fellstride {

namespace {

// Typing or pasting past the limit is refused as it happens, and nothing is
// cut: a paste that would not fit leaves the text as it was.
class LengthLimit : public QValidator {
public:
    LengthLimit(int maxChars, QObject* parent) : QValidator(parent), m_maxChars(maxChars) {}
    State validate(QString& input, int&) const override {
        return input.size() <= m_maxChars ? Acceptable : Invalid;
    }

private:
    int m_maxChars;
};

} // namespace

InputBox::InputBox(int maxChars, QWidget* parent)
    : QDialog(parent), m_maxChars(std::clamp(maxChars, 1, kMaxText)) {
    BuildDialog(InputBoxTemplate(), this);
    KeepFixedSize(this);
    m_edit = FindControl<QLineEdit>(this, kInputBoxText);
    m_edit->setValidator(new LengthLimit(m_maxChars, m_edit));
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

// A longer text can only come from the caller: the user is asked to shorten it.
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
