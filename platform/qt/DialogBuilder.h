#pragma once

// Turns a dialog template into widgets. Positions convert from dialog units to
// pixels through the font's average character width and height, as the old
// platform did (x * width / 4, y * height / 8). Every control's objectName is its
// template id in decimal, so code and tests find it with FindControl.

#include "res/DialogTemplate.h"

#include <QString>
#include <QWidget>

namespace fellstride {

// Creates the template's controls as children of parent, sized to the template.
void BuildControls(const res::DialogTemplate& dialogTemplate, QWidget* parent);

template <typename T> T* FindControl(const QWidget* parent, int id) {
    return parent->findChild<T*>(QString::number(id));
}

} // namespace fellstride
