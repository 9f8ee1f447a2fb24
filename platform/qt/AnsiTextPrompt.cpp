/*
 * Asks the user before a text holding characters outside the data file's character set is saved.
 * CharactersOutsideAnsi finds those characters, and they are shown one by one, separated by
 * spaces, in a translated Yes/No question. Only Yes lets the caller go on.
 */
#include "platform/qt/AnsiTextPrompt.h"

#include "platform/core/AnsiText.h"
#include "platform/qt/Prompts.h"

#include <QCoreApplication>
#include <QStringList>

namespace fellstride {

bool ConfirmAnsiText(QWidget* owner, const QString& text) {
    const std::u16string outside = CharactersOutsideAnsi(text.toStdU16String());
    // Text that fits needs no question.
    if (outside.empty()) {
        return true;
    }
    const QString characters = QString::fromStdU16String(outside);
    QStringList shown;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // A surrogate pair is kept together, so a character above U+FFFF is shown whole. The extra
        // step past its second half comes from the length minus one.
        const qsizetype length = characters[i].isHighSurrogate() ? 2 : 1;
        shown << characters.mid(i, length);
        i += length - 1;
    }
    const QString question =
        QCoreApplication::translate("AnsiTextPrompt",
                                    "The data file cannot hold these characters; each will be "
                                    "saved as \"?\":\n\n%1\n\nSave anyway? Choose No to go "
                                    "back and change the text.")
            .arg(shown.join(QLatin1Char(' ')));
    // Closing the box without Yes counts as going back.
    return AppPrompts().Message(
               owner, question,
               QCoreApplication::translate("AnsiTextPrompt", "Characters Not Stored"),
               Prompts::Icon::Question, Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

} // namespace fellstride
