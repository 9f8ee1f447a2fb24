#pragma once

// Template 100 "About This Program": the icon, the program name and version, Ok.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kAboutIcon = 128;
inline constexpr int kAboutProgramName = 1041;
inline constexpr int kAboutVersion = 1000;
inline constexpr int kAboutOk = 2;

const DialogTemplate& AboutTemplate();

} // namespace fellstride::res
