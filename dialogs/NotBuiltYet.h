#pragma once

class QWidget;

namespace fellstride {

// Tells the user that a command's dialog is not part of this build yet.
void ShowNotBuiltYet(QWidget* owner, const char* what);

} // namespace fellstride
