#include "platform/qt/Prompts.h"

#include "platform/qt/WidgetPrompts.h"
#include "res/StringTable.h"

namespace fellstride {

namespace {

Prompts* g_pPrompts = nullptr;

} // namespace

Prompts& AppPrompts() {
    if (g_pPrompts == nullptr) {
        static WidgetPrompts widgetPrompts;
        return widgetPrompts;
    }
    return *g_pPrompts;
}

void SetAppPrompts(Prompts* prompts) {
    g_pPrompts = prompts;
}

QString ProgramErrorText(int id) {
    // The whole table text is shown: two messages are longer than the old
    // platform's 100-character read buffer and came out cut off.
    const std::u16string_view text = res::LoadString(id);
    return QStringLiteral("Error %1 ").arg(id) +
           QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowProgramError(int id) {
    AppPrompts().Message(nullptr, ProgramErrorText(id), QStringLiteral("Program Error"),
                         Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

} // namespace fellstride
