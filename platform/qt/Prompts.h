#pragma once

// Every message box, input box and file picker the program shows goes through
// Prompts, so that tests can answer them in advance and read what was shown.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace fellstride {

class Prompts {
public:
    enum class Icon { None, Information, Question, Warning, Error };
    // YesNoDefaultNo asks before something that cannot be taken back: Enter answers No.
    enum class Buttons { Ok, YesNo, YesNoDefaultNo, OkCancel, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompts() = default;

    virtual Answer Message(QWidget* owner, const QString& text, const QString& caption, Icon icon,
                           Buttons buttons) = 0;
    // A question answered by one of the named choices, or by Cancel (also
    // Escape and the close button): the index of the choice, nullopt for Cancel.
    virtual std::optional<int> Choose(QWidget* owner, const QString& text, const QString& caption,
                                      Icon icon, const QStringList& choices) = 0;
    // The generic input box; nullopt when cancelled.
    virtual std::optional<QString> Input(QWidget* owner, const QString& title,
                                         const QString& prompt, const QString& initialText,
                                         int maxChars) = 0;
    // An existing file chosen by the user; nullopt when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* owner, const QString& startPath,
                                            const QString& filter) = 0;
    // Existing files chosen by the user, any number; empty when cancelled.
    virtual QStringList OpenFiles(QWidget* owner, const QString& startPath,
                                  const QString& filter) = 0;
    // A file to write, new or existing, chosen by the user; nullopt when cancelled.
    virtual std::optional<QString> SaveFile(QWidget* owner, const QString& startPath,
                                            const QString& filter) = 0;
};

// The process-wide instance; the program installs the widget one, tests a scripted one.
Prompts& AppPrompts();
void SetAppPrompts(Prompts* prompts);

} // namespace fellstride
