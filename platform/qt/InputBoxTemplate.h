#pragma once

// Template 2300 "Generic Input Box": one prompt, one line of text, OK and Cancel.
// It belongs to the platform's input box (Prompts::Input), not to a screen of the
// program, so it lives here rather than in res/.

#include "platform/core/DialogTemplate.h"

namespace fellstride {

inline constexpr int kIddInputBox = 2300;
inline constexpr ControlId kInputBoxPrompt{2301, "inputBoxPrompt"};
inline constexpr ControlId kInputBoxText{2302, "inputBoxText"};
inline constexpr ControlId kInputBoxOk{1, "inputBoxOk"};
inline constexpr ControlId kInputBoxCancel{2, "inputBoxCancel"};

const DialogTemplate& InputBoxTemplate();

} // namespace fellstride
