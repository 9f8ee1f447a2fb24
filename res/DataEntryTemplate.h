#pragma once

// The "Data Entry" page of the entry sheet: every field of a log entry.

#include "res/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kDataEntryTemplateId = 130;

const DialogTemplate& DataEntryTemplate();

} // namespace fellstride::res
