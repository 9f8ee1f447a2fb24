#pragma once

// Template 100 "About This Program": the icon, the program name, its version and
// licence, the version of Qt it runs on, Ok.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kAboutTemplateId = 100;
inline constexpr ControlId kAboutIcon{128, "aboutIcon"};
inline constexpr ControlId kAboutProgramName{1041, "aboutProgramName"};
inline constexpr ControlId kAboutVersion{1000, "aboutVersion"};
inline constexpr ControlId kAboutLicence{1001, "aboutLicence"};
inline constexpr ControlId kAboutQtVersion{1002, "aboutQtVersion"};
inline constexpr ControlId kAboutOk{2, "aboutOk"};

const DialogTemplate& AboutTemplate();

} // namespace fellstride::res
