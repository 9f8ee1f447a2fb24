#pragma once

// Template 134: the "Summary Screen" page, the distance unit and the first day
// of the training week.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kSummaryPrefsTemplateId = 134;
inline constexpr ControlId kSummaryMilesId{1008, "summaryMiles"};
inline constexpr ControlId kSummaryKmId{1009, "summaryKm"};
inline constexpr ControlId kSummaryWeekStartId{1010, "summaryWeekStart"};

const DialogTemplate& SummaryPrefsTemplate();

} // namespace fellstride::res
