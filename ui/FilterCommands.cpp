#include "ui/FilterCommands.h"

#include "dialogs/NotBuiltYet.h"

namespace fellstride {

bool RunFilterCommand(QWidget* owner, FilterKind, const LogContext&) {
    ShowNotBuiltYet(owner, "The filter dialog");
    return false;
}

QString FilterMenuText(FilterKind kind, const LogContext&) {
    switch (kind) {
    case FilterKind::Category:
        return QStringLiteral("Category");
    case FilterKind::Activity:
        return QStringLiteral("Activity...");
    case FilterKind::Equipment:
        return QStringLiteral("Equipment");
    case FilterKind::Event:
        return QStringLiteral("Event");
    }
    return {};
}

} // namespace fellstride
