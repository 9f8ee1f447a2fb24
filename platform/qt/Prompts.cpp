/*
 * Keeps the process-wide Prompts: AppPrompts returns what SetAppPrompts installed, or, while
 * nothing or null is installed, one WidgetPrompts made on first need.
 */
#include "platform/qt/Prompts.h"

#include "platform/qt/WidgetPrompts.h"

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

} // namespace fellstride
