#pragma once

// Template 2300 "Generic Input Box": one prompt, one line of text, OK and Cancel.
// It belongs to the platform's input box (Prompts::Input), not to a screen of the
// program, so it lives here rather than in res/.

#include "platform/core/DialogTemplate.h"

namespace fellstride {

inline constexpr int kIddInputBox = 2300;
inline constexpr int kInputBoxPrompt = 2301;
inline constexpr int kInputBoxText = 2302;
inline constexpr int kInputBoxOk = 1;
inline constexpr int kInputBoxCancel = 2;

const DialogTemplate& InputBoxTemplate();

} // namespace fellstride
