#pragma once

// Template 2300 "Generic Input Box": one prompt, one line of text, OK and Cancel.

#include "res/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kInputBoxPrompt = 2301;
inline constexpr int kInputBoxText = 2302;
inline constexpr int kInputBoxOk = 1;
inline constexpr int kInputBoxCancel = 2;

const DialogTemplate& InputBoxTemplate();

} // namespace fellstride::res
