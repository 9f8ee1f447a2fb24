#pragma once

// Template 2200 "Edit List": the generic editor of a list of names.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kEditListTemplateId = 2200;
inline constexpr int kEditListCaption = 1027;
inline constexpr int kEditListItems = 2201;
inline constexpr int kEditListAddNew = 2202;
inline constexpr int kEditListRename = 2203;
inline constexpr int kEditListDelete = 2204;
inline constexpr int kEditListOk = 1;
inline constexpr int kEditListCancel = 2;
inline constexpr int kEditListHelp = 2205;

const DialogTemplate& EditListTemplate();

} // namespace fellstride::res
