#pragma once

// Template 132: the filter dialog, one drop-down list of "All" and the items.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kFilterTemplateId = 132;
inline constexpr int kFilterExplanationId = 1022;
inline constexpr int kFilterChoiceId = 2201;
inline constexpr int kFilterOkId = 1;
inline constexpr int kFilterCancelId = 2;

const DialogTemplate& FilterTemplate();

} // namespace fellstride::res
