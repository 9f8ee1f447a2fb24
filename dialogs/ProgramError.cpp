#include "dialogs/ProgramError.h"

#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/StringTable.h"

#include <QCoreApplication>

namespace fellstride {

QString ProgramErrorText(int id) {
    // The whole table text is shown: two messages are longer than the old
    // platform's 100-character read buffer and came out cut off.
    return QCoreApplication::translate("ProgramError", "Error %1 %2")
        .arg(QString::number(id), ToTranslatedQString("StringTable", res::LoadString(id)));
}

void ShowProgramError(int id) {
    AppPrompts().Message(nullptr, ProgramErrorText(id),
                         QCoreApplication::translate("ProgramError", "Program Error"),
                         Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

} // namespace fellstride
