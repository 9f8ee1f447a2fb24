#pragma once

// The generic input box (template 2300): a title, a prompt and one line of text
// of at most a number of characters. Longer text is refused on OK with a
// message, never cut: a limited edit would cut pasted text without a word.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace fellstride {

class InputBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxText = 1023;

    explicit InputBox(int maxChars, QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    void SetPrompt(const QString& prompt);
    void SetText(const QString& text);
    // The text as confirmed by OK (the initial text before that).
    const QString& Text() const { return m_text; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_edit;
    QString m_text;
    int m_maxChars;
};

} // namespace fellstride
