#pragma once

// Template 132: the filter dialog, one drop-down list of "All" and the items.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kFilterTemplateId = 132;
inline constexpr ControlId kFilterExplanationId{1022, "filterExplanation"};
inline constexpr ControlId kFilterChoiceId{2201, "filterChoice"};
inline constexpr ControlId kFilterOkId{1, "filterOk"};
inline constexpr ControlId kFilterCancelId{2, "filterCancel"};

const DialogTemplate& FilterTemplate();

} // namespace fellstride::res
