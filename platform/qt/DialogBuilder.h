#pragma once

// Turns a dialog template into widgets in Qt layouts (see TemplateLayout.h): the
// template's positions give the order and grouping, the widgets their sizes.
// Controls inside a group box's rectangle belong to the box. Every control with
// an id has its id's name as objectName, so code and tests find it with
// FindControl.
//
// Kinds: Label -> QLabel, GroupBox -> QGroupBox, Bitmap/Icon -> QLabel,
// Button -> QPushButton, CheckBox -> QCheckBox, RadioButton -> QRadioButton (each
// run from a GroupStart button shares one exclusive QButtonGroup whose button ids
// are the control numbers), Edit -> QLineEdit or (MultiLine) QPlainTextEdit,
// ComboList -> QComboBox, ComboEdit -> editable QComboBox, ListBox -> QListWidget,
// ReportList -> QTreeWidget (flat rows), DatePicker -> QDateEdit.

#include "platform/core/DialogTemplate.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QTabWidget;

namespace fellstride {

// Creates the template's controls in parent and returns parent's layout, to
// which a caller may add more below.
QBoxLayout* BuildControls(const DialogTemplate& dialogTemplate, QWidget* parent);

template <typename T> T* FindControl(const QWidget* parent, const ControlId& id) {
    return id.name != nullptr ? parent->findChild<T*>(QString::fromLatin1(id.name)) : nullptr;
}

// Dialog units of a rectangle to pixels, with the font of widget: the old
// platform's x * width / 4, y * height / 8.
QRect DialogUnitsToPixels(const QWidget* widget, int x, int y, int width, int height);

// The old platform's horizontal base unit: the average width of the 52 letters
// in the widget's font (a font's own average width runs narrower).
int AverageLetterWidth(const QWidget* widget);

// The exclusive group a radio button of the template belongs to, or null.
QButtonGroup* RadioGroupOf(const QWidget* parent, const ControlId& radioId);

// Gives dialog the template's caption and controls; buttons 1 and 2 run accept()
// and reject(), so a dialog class overrides those to act on OK and Cancel.
void BuildDialog(const DialogTemplate& dialogTemplate, QDialog* dialog);

// OK and Cancel for a dialog whose template has none: named "ok" and "cancel",
// they run accept() and reject(). The caller places the box.
QDialogButtonBox* MakeOkCancel(QDialog* dialog);

// A sheet's tabs show their whole titles: no scroll arrows, nothing elided.
void ShowWholeTabs(QTabWidget* tabs);

// For a dialog whose content cannot grow: its layout fixes its size, and the
// title bar offers no maximise button.
void KeepFixedSize(QDialog* dialog);

} // namespace fellstride
