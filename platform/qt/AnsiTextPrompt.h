#pragma once

// The data file keeps text in Windows-1252, where some characters have no byte
// and are stored as "?". Before such a text is stored the user is told which
// characters these are and may go back to change them.

#include <QString>

class QWidget;

namespace fellstride {

// True when text can be stored as typed, or the user agrees to the "?"s; false
// when the user goes back.
bool ConfirmAnsiText(QWidget* owner, const QString& text);

} // namespace fellstride
