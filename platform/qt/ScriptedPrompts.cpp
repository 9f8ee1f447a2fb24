/*
 * Implements the test Prompts: each prompt is first recorded in m_shown, then answered from the
 * front of its own queue. Messages draw on m_answers, boxes of choices on m_choices, input boxes
 * on m_inputs, both single-file pickers on m_files and the several-file picker on m_fileLists, so
 * order matters only within each queue. When a queue is empty, the prompt goes through
 * RecordUnexpected and gets the safe answer.
 */
#include "platform/qt/ScriptedPrompts.h"

#include <QDebug>

namespace fellstride {

namespace {

// Used only to name the kind in the warning that RecordUnexpected writes.
const char* KindName(ScriptedPrompts::Kind kind) {
    switch (kind) {
    case ScriptedPrompts::Kind::Message:
        return "message";
    case ScriptedPrompts::Kind::Choice:
        return "box of choices";
    case ScriptedPrompts::Kind::Input:
        return "input box";
    case ScriptedPrompts::Kind::OpenFile:
    case ScriptedPrompts::Kind::OpenFiles:
    case ScriptedPrompts::Kind::SaveFile:
        return "file picker";
    }
    return "prompt";
}

// The answer given to a message with nothing queued: Ok where it is the only button, No for either
// yes/no form, Cancel where the box offers it.
Prompts::Answer SafeAnswer(Prompts::Buttons buttons) {
    switch (buttons) {
    case Prompts::Buttons::Ok:
        return Prompts::Answer::Ok;
    case Prompts::Buttons::YesNo:
    case Prompts::Buttons::YesNoDefaultNo:
        return Prompts::Answer::No;
    case Prompts::Buttons::OkCancel:
    case Prompts::Buttons::YesNoCancel:
        return Prompts::Answer::Cancel;
    }
    return Prompts::Answer::Ok;
}

} // namespace

void ScriptedPrompts::QueueAnswer(Answer answer) {
    m_answers.push_back(answer);
}

void ScriptedPrompts::QueueChoice(std::optional<QString> choice) {
    m_choices.push_back(std::move(choice));
}

void ScriptedPrompts::QueueInput(std::optional<QString> text) {
    m_inputs.push_back(std::move(text));
}

void ScriptedPrompts::QueueFile(std::optional<QString> path) {
    m_files.push_back(std::move(path));
}

// Input boxes and file pickers are left out, so the list lines up only with messages and boxes of
// choices.
QStringList ScriptedPrompts::MessageTexts() const {
    QStringList texts;
    for (const ShownPrompt& shown : m_shown) {
        if (shown.kind == Kind::Message || shown.kind == Kind::Choice) {
            texts.append(shown.text);
        }
    }
    return texts;
}

QStringList ScriptedPrompts::MessageCaptions() const {
    QStringList captions;
    for (const ShownPrompt& shown : m_shown) {
        if (shown.kind == Kind::Message || shown.kind == Kind::Choice) {
            captions.append(shown.caption);
        }
    }
    return captions;
}

// True only when every queue, m_fileLists included, is empty.
bool ScriptedPrompts::AllAnswersUsed() const {
    return m_answers.empty() && m_choices.empty() && m_inputs.empty() && m_files.empty() &&
           m_fileLists.empty();
}

// Queued answers stay, so a test can clear what an earlier step showed and go on with the same
// script.
void ScriptedPrompts::ClearShown() {
    m_shown.clear();
    m_unexpected.clear();
}

void ScriptedPrompts::RecordUnexpected(const ShownPrompt& shown) {
    qWarning().noquote() << "Unexpected" << KindName(shown.kind)
                         << "with no queued answer:" << shown.caption << "/" << shown.text;
    // Kept in addition to m_shown, so an unexpected prompt appears in both lists.
    m_unexpected.push_back(shown);
}

Prompts::Answer ScriptedPrompts::Message(QWidget*, const QString& text, const QString& caption,
                                         Icon icon, Buttons buttons) {
    const ShownPrompt shown{Kind::Message, text,      caption, icon,
                            buttons,       QString(), 0,       QStringList()};
    // Recorded before any answer is taken, so Shown() also lists prompts that got the safe answer.
    m_shown.push_back(shown);
    if (m_answers.empty()) {
        RecordUnexpected(shown);
        return SafeAnswer(buttons);
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<int> ScriptedPrompts::Choose(QWidget*, const QString& text, const QString& caption,
                                           Icon icon, const QStringList& choices) {
    // Buttons::OkCancel only fills the field; the box itself offers the choices and Cancel.
    const ShownPrompt shown{Kind::Choice,      text,      caption, icon,
                            Buttons::OkCancel, QString(), 0,       choices};
    m_shown.push_back(shown);
    if (m_choices.empty()) {
        RecordUnexpected(shown);
        return std::nullopt;
    }
    const std::optional<QString> choice = m_choices.front();
    m_choices.pop_front();
    // A queued nullopt is a plain Cancel and is not recorded as unexpected.
    if (!choice) {
        return std::nullopt;
    }
    // Matched by text: with choices {"Keep", "Discard"} and "Discard" queued, the result is 1; if
    // a text appears twice, the first index wins. The queued entry is consumed even when it
    // matches nothing.
    const qsizetype index = choices.indexOf(*choice);
    if (index < 0) {
        RecordUnexpected(shown);
        return std::nullopt;
    }
    return static_cast<int>(index);
}

std::optional<QString> ScriptedPrompts::Input(QWidget*, const QString& title, const QString& prompt,
                                              const QString& initialText, int maxChars) {
    // The prompt is stored as text and the title as caption.
    const ShownPrompt shown{Kind::Input,       prompt,      title,    Icon::None,
                            Buttons::OkCancel, initialText, maxChars, QStringList()};
    m_shown.push_back(shown);
    if (m_inputs.empty()) {
        RecordUnexpected(shown);
        return std::nullopt;
    }
    // Returned as queued: the input box refuses, rather than cuts, a longer text.
    std::optional<QString> answer = m_inputs.front();
    m_inputs.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::OpenFile(QWidget*, const QString& startPath,
                                                 const QString& filter) {
    // OpenFile and SaveFile share m_files: a path queued for a save is taken by an open that comes
    // first.
    return PickFile({Kind::OpenFile, filter, startPath, Icon::None, Buttons::OkCancel, QString(), 0,
                     QStringList()});
}

void ScriptedPrompts::QueueFiles(QStringList paths) {
    m_fileLists.push_back(std::move(paths));
}

QStringList ScriptedPrompts::OpenFiles(QWidget*, const QString& startPath, const QString& filter) {
    // The filter is stored as text and the start path as caption, as for single-file pickers.
    const ShownPrompt shown{Kind::OpenFiles,   filter,    startPath, Icon::None,
                            Buttons::OkCancel, QString(), 0,         QStringList()};
    m_shown.push_back(shown);
    if (m_fileLists.empty()) {
        RecordUnexpected(shown);
        // An empty list, the same result as a queued cancel.
        return {};
    }
    QStringList answer = m_fileLists.front();
    m_fileLists.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::SaveFile(QWidget*, const QString& startPath,
                                                 const QString& filter) {
    return PickFile({Kind::SaveFile, filter, startPath, Icon::None, Buttons::OkCancel, QString(), 0,
                     QStringList()});
}

std::optional<QString> ScriptedPrompts::PickFile(const ShownPrompt& shown) {
    m_shown.push_back(shown);
    if (m_files.empty()) {
        RecordUnexpected(shown);
        return std::nullopt;
    }
    std::optional<QString> answer = m_files.front();
    m_files.pop_front();
    return answer;
}

} // namespace fellstride
