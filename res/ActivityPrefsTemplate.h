#pragma once

// Template 2500: the "Activity Setup" page, the display and calorie choices of
// one activity at a time.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kActivityPrefsTemplateId = 2500;
inline constexpr int kActivityListId = 2501;
inline constexpr int kActivityDisplayId = 2502;
inline constexpr int kActivityRateId = 2503;
inline constexpr int kActivityBasisId = 2504;

const DialogTemplate& ActivityPrefsTemplate();

} // namespace fellstride::res
