#pragma once

// Template 2500: the "Activity Setup" page, the display and calorie choices of
// one activity at a time.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kActivityPrefsTemplateId = 2500;
inline constexpr ControlId kActivityListId{2501, "activityList"};
inline constexpr ControlId kActivityDisplayId{2502, "activityDisplay"};
inline constexpr ControlId kActivityRateId{2503, "activityRate"};
inline constexpr ControlId kActivityBasisId{2504, "activityBasis"};

const DialogTemplate& ActivityPrefsTemplate();

} // namespace fellstride::res
