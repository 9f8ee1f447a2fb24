#pragma once

// Template 139: the Summary Screen, a time-frame choice above the statistics list.
// The list's own position is recomputed from the screen's size at every resize.

#include "platform/core/DialogTemplate.h"

#include <string_view>

namespace fellstride::res {

inline constexpr int kSummaryTemplateId = 139;
inline constexpr ControlId kSummaryTimeFrameLabelId{1023, "summaryTimeFrameLabel"};
inline constexpr ControlId kSummaryTimeFrameId{2202, "summaryTimeFrame"};
inline constexpr ControlId kSummaryListId{2203, "summaryList"};
// The "Equipment" time frame's pop-up menu: one command on the item under the
// pointer.
inline constexpr int kCmdSetRetirementDistance = 32900;
inline constexpr std::u16string_view kSetRetirementDistanceText = u"Set Retirement Distance...";

const DialogTemplate& SummaryTemplate();

} // namespace fellstride::res
