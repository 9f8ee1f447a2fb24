#pragma once

// Prompts for tests: answers are queued in advance and consumed in order, and
// every prompt shown is recorded. Every prompt needs a queued answer, even a plain
// OK box, so that no message goes unnoticed: one without is recorded as
// unexpected, reported with qWarning, and given the safe answer (Ok for a plain
// box, No or Cancel for a question, cancel for an input box or file picker); a
// test checks Unexpected() is empty to catch it.

#include "platform/qt/Prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace fellstride {

class ScriptedPrompts final : public Prompts {
public:
    enum class Kind { Message, Input, OpenFile };

    struct ShownPrompt {
        Kind kind = Kind::Message;
        QString text;    // message text, input prompt, or file filter
        QString caption; // message caption, input title, or file start path
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QString initialText; // input boxes only
        int maxChars = 0;    // input boxes only
    };

    void QueueAnswer(Answer answer);
    // nullopt queues a cancel.
    void QueueInput(std::optional<QString> text);
    void QueueFile(std::optional<QString> path);

    const std::vector<ShownPrompt>& Shown() const { return m_shown; }
    // The texts of the messages shown, in order.
    QStringList MessageTexts() const;
    QStringList MessageCaptions() const;
    const std::vector<ShownPrompt>& Unexpected() const { return m_unexpected; }
    bool AllAnswersUsed() const;
    // Forgets what was shown (not the queued answers).
    void ClearShown();

    Answer Message(QWidget* owner, const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    std::optional<QString> Input(QWidget* owner, const QString& title, const QString& prompt,
                                 const QString& initialText, int maxChars) override;
    std::optional<QString> OpenFile(QWidget* owner, const QString& startPath,
                                    const QString& filter) override;

private:
    void RecordUnexpected(const ShownPrompt& shown);

    std::deque<Answer> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::vector<ShownPrompt> m_shown;
    std::vector<ShownPrompt> m_unexpected;
};

} // namespace fellstride
