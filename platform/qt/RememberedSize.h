#pragma once

// Dialogs whose content can grow come back at the size the user left them at.
// The sizes live in the program's settings file in a group of their own,
// "Window", apart from the sections the log's settings use.

#include <QString>
#include <QVariant>

class QWidget;

namespace fellstride {

inline constexpr char kWindowGroup[] = "Window";

// Gives dialog its remembered size now (never below what its layout needs) and
// remembers its size each time it closes. name is the key within the group.
void RememberSize(QWidget* dialog, const QString& name);

// A value of the "Window" group (invalid when none is stored), and its writing.
QVariant ReadWindowValue(const QString& name);
void WriteWindowValue(const QString& name, const QVariant& value);

} // namespace fellstride
