#pragma once

// The program's numbered error box: "Error %d " and the string-table text of
// that number, caption "Program Error".

#include <QString>

namespace fellstride {

void ShowProgramError(int id);

// The text ShowProgramError shows for id.
QString ProgramErrorText(int id);

} // namespace fellstride
