#pragma once

// The entry detail screen: one entry as sentences, its notes read-only below.

#include "res/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kEntryDetailTemplateId = 146;
inline constexpr int kSeparatorBitmapId = 149;

const DialogTemplate& EntryDetailTemplate();

} // namespace fellstride::res
