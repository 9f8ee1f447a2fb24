#pragma once

// The words the model writes into cells of its own making ("Unknown", the
// weather's "Cloudy, Cold"), translated where the window shows them. Cells
// that hold the user's text (a location, a name) never go through here.

#include "model/LogColumn.h"

#include <QString>

#include <string_view>

namespace fellstride {

// The text translated whole, or else word by word (a word is a run of
// letters); numbers and marks stay as they are.
QString TranslatedProgramWords(std::u16string_view text);

// True for the Log Screen's columns whose every cell is the program's text.
bool ShowsProgramWords(LogColumnId column);

// A Log Screen column's title in the program's language; the custom field's
// title is the user's label and stays as it is.
QString LogColumnTitle(LogColumnId column, std::u16string_view title);

} // namespace fellstride
