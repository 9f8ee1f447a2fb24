#pragma once

// Template 139: the Summary Screen, a time-frame choice above the statistics list.
// The list's own position is recomputed from the screen's size at every resize.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kSummaryTemplateId = 139;
inline constexpr ControlId kSummaryTimeFrameLabelId{1023, "summaryTimeFrameLabel"};
inline constexpr ControlId kSummaryTimeFrameId{2202, "summaryTimeFrame"};
inline constexpr ControlId kSummaryListId{2203, "summaryList"};

const DialogTemplate& SummaryTemplate();

} // namespace fellstride::res
