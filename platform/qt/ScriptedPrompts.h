#pragma once

// Prompts for tests: answers are queued in advance and consumed in order, and
// every prompt shown is recorded. Every prompt needs a queued answer, even a plain
// OK box, so that no message goes unnoticed: one without is recorded as
// unexpected, reported with qWarning, and given the safe answer (Ok for a plain
// box, No or Cancel for a question, Cancel for a box of named choices, cancel for
// an input box or file picker); a test checks Unexpected() is empty to catch it.

#include "platform/qt/Prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace fellstride {

class ScriptedPrompts final : public Prompts {
public:
    enum class Kind { Message, Choice, Input, OpenFile, OpenFiles, SaveFile };

    struct ShownPrompt {
        Kind kind = Kind::Message;
        QString text;    // message text, input prompt, or file filter
        QString caption; // message caption, input title, or file start path
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        QString initialText; // input boxes only
        int maxChars = 0;    // input boxes only
        QStringList choices; // boxes of named choices only
    };

    void QueueAnswer(Answer answer);
    // nullopt queues a cancel.
    void QueueInput(std::optional<QString> text);
    // The text of the choice to take; nullopt queues Cancel. A text the box does
    // not offer is recorded as unexpected and answered with Cancel.
    void QueueChoice(std::optional<QString> choice);
    // For both file pickers, open and save; nullopt queues a cancel.
    void QueueFile(std::optional<QString> path);
    // For the picker of several files; an empty list queues a cancel.
    void QueueFiles(QStringList paths);

    const std::vector<ShownPrompt>& Shown() const { return m_shown; }
    // The texts of the messages and boxes of choices shown, in order.
    QStringList MessageTexts() const;
    QStringList MessageCaptions() const;
    const std::vector<ShownPrompt>& Unexpected() const { return m_unexpected; }
    bool AllAnswersUsed() const;
    // Forgets what was shown (not the queued answers).
    void ClearShown();

    Answer Message(QWidget* owner, const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    std::optional<int> Choose(QWidget* owner, const QString& text, const QString& caption,
                              Icon icon, const QStringList& choices) override;
    std::optional<QString> Input(QWidget* owner, const QString& title, const QString& prompt,
                                 const QString& initialText, int maxChars) override;
    std::optional<QString> OpenFile(QWidget* owner, const QString& startPath,
                                    const QString& filter) override;
    QStringList OpenFiles(QWidget* owner, const QString& startPath, const QString& filter) override;
    std::optional<QString> SaveFile(QWidget* owner, const QString& startPath,
                                    const QString& filter) override;

private:
    void RecordUnexpected(const ShownPrompt& shown);
    std::optional<QString> PickFile(const ShownPrompt& shown);

    std::deque<Answer> m_answers;
    std::deque<std::optional<QString>> m_choices;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::deque<QStringList> m_fileLists;
    std::vector<ShownPrompt> m_shown;
    std::vector<ShownPrompt> m_unexpected;
};

} // namespace fellstride
