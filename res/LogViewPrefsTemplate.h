#pragma once

// Template 143: the "Log Screen" page, distance and date formats and the list of
// columns in their order.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kLogViewPrefsTemplateId = 143;
inline constexpr int kLogDistAsEnteredId = 2401;
inline constexpr int kLogDistMilesId = 2402;
inline constexpr int kLogDistKmId = 2403;
inline constexpr int kLogDateMdyId = 2412;
inline constexpr int kLogDateDmyId = 2413;
inline constexpr int kLogDateNamedId = 2414;
inline constexpr int kLogColumnListId = 2404;
inline constexpr int kLogMoveUpId = 2405;
inline constexpr int kLogMoveDownId = 2406;
inline constexpr int kLogRemoveId = 2408;
inline constexpr int kLogRestoreId = 2409;
inline constexpr int kLogAddId = 2407;
inline constexpr int kLogAddChoiceId = 2410;

const DialogTemplate& LogViewPrefsTemplate();

} // namespace fellstride::res
