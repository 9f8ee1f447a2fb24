#pragma once

// The entry detail screen: one entry as sentences, its notes read-only below.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kEntryDetailTemplateId = 146;
inline constexpr int kSeparatorBitmapId = 149;
inline constexpr int kDetailActivityLineId = 1028;
inline constexpr int kDetailDateLineId = 1031;
inline constexpr int kDetailCategoryLineId = 1035;
inline constexpr int kDetailDistanceLineId = 1030;
inline constexpr int kDetailConditionsLineId = 1032;
inline constexpr int kDetailWeightLineId = 1033;
inline constexpr int kDetailNotesLabelId = 1036;
inline constexpr int kDetailNotesId = 1011;

const DialogTemplate& EntryDetailTemplate();

} // namespace fellstride::res
