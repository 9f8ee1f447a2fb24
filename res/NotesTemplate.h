#pragma once

// The "Notes" page of the entry sheet: one multi-line edit for the free notes.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kNotesTemplateId = 136;
inline constexpr ControlId kNotesEditId{1011, "notesEdit"};

const DialogTemplate& NotesTemplate();

} // namespace fellstride::res
