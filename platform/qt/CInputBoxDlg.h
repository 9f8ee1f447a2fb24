#pragma once

// The generic input box (template 2300): a title, a prompt and one line of text
// of at most a number of characters. Longer text is refused on OK with a
// message, never cut: a limited edit would cut pasted text without a word.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace fellstride {

class CInputBoxDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxText = 1023;

    explicit CInputBoxDlg(int maxChars, QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    void SetPrompt(const QString& prompt);
    void SetText(const QString& text);
    // The text as confirmed by OK (the initial text before that).
    const QString& Text() const { return m_strText; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pEdit;
    QString m_strText;
    int m_nMaxChars;
};

} // namespace fellstride
