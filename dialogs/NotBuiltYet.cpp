/*
 * Shows an informational OK box naming the missing command, with the program name as caption.
 */
#include "dialogs/NotBuiltYet.h"

#include "platform/qt/Prompts.h"

namespace fellstride {

void ShowNotBuiltYet(QWidget* owner, const char* what) {
    AppPrompts().Message(owner, QStringLiteral("%1 is not built yet.").arg(QString::fromUtf8(what)),
                         QStringLiteral("Fellstride"), Prompts::Icon::Information,
                         Prompts::Buttons::Ok);
}

} // namespace fellstride
