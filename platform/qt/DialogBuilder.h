#pragma once

// Turns a dialog template into widgets. Positions convert from dialog units to
// pixels through the font's average character width and height, as the old
// platform did (x * width / 4, y * height / 8). Every control's objectName is its
// template id in decimal, so code and tests find it with FindControl.
//
// Kinds: Label -> QLabel, GroupBox -> QGroupBox, Bitmap/Icon -> QLabel,
// Button -> QPushButton, CheckBox -> QCheckBox, RadioButton -> QRadioButton (each
// run from a GroupStart button shares one exclusive QButtonGroup whose button ids
// are the control ids), Edit -> QLineEdit or (MultiLine) QPlainTextEdit,
// ComboList -> QComboBox, ComboEdit -> editable QComboBox, ListBox -> QListWidget,
// ReportList -> QTreeWidget (flat rows), DatePicker -> QDateEdit.

#include "platform/core/DialogTemplate.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QDialog;

namespace fellstride {

// Creates the template's controls as children of parent, sized to the template.
void BuildControls(const DialogTemplate& dialogTemplate, QWidget* parent);

template <typename T> T* FindControl(const QWidget* parent, int id) {
    return parent->findChild<T*>(QString::number(id));
}

// Dialog units of a rectangle to pixels, with the font of widget.
QRect DialogUnitsToPixels(const QWidget* widget, int x, int y, int width, int height);

// The old platform's horizontal base unit: the average width of the 52 letters
// in the widget's font (a font's own average width runs narrower).
int AverageLetterWidth(const QWidget* widget);

// The exclusive group a radio button of the template belongs to, or null.
QButtonGroup* RadioGroupOf(const QWidget* parent, int radioId);

// Gives dialog the template's caption and controls; buttons 1 and 2 run accept()
// and reject(), so a dialog class overrides those to act on OK and Cancel.
void BuildDialog(const DialogTemplate& dialogTemplate, QDialog* dialog);

} // namespace fellstride
