#pragma once

// Template 134: the "Summary Screen" page, the distance unit and the first day
// of the training week.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kSummaryPrefsTemplateId = 134;
inline constexpr int kSummaryMilesId = 1008;
inline constexpr int kSummaryKmId = 1009;
inline constexpr int kSummaryWeekStartId = 1010;

const DialogTemplate& SummaryPrefsTemplate();

} // namespace fellstride::res
