#pragma once

// The action a menu or toolbar shows under an objectName.

#include <QAction>
#include <QWidget>

namespace fellstride::test {

inline QAction* ActionNamed(const QWidget& widget, const QString& name) {
    for (QAction* action : widget.actions()) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

} // namespace fellstride::test
