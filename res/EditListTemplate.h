/*
 * Names the Edit List template's number and a ControlId for each of its controls, each pairing a
 * number with a text name. The template and the code that drives the dialog then refer to the same
 * controls.
 */
#pragma once

// Template 2200 "Edit List": the generic editor of a list of names.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kEditListTemplateId = 2200;
inline constexpr ControlId kEditListCaption{1027, "editListCaption"};
inline constexpr ControlId kEditListItems{2201, "editListItems"};
inline constexpr ControlId kEditListAddNew{2202, "editListAddNew"};
inline constexpr ControlId kEditListRename{2203, "editListRename"};
inline constexpr ControlId kEditListDelete{2204, "editListDelete"};
inline constexpr ControlId kEditListOk{1, "editListOk"};
inline constexpr ControlId kEditListCancel{2, "editListCancel"};
inline constexpr ControlId kEditListHelp{2205, "editListHelp"};

const DialogTemplate& EditListTemplate();

} // namespace fellstride::res
