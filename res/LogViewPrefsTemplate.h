/*
 * Declares the Log Screen page's template number and the ids of its controls. These are three
 * distance-format choices, three date-format choices, the column list, buttons to move, remove,
 * restore and add columns, and the choice of which column to add.
 */
#pragma once

// Template 143: the "Log Screen" page, distance and date formats and the list of
// columns in their order.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kLogViewPrefsTemplateId = 143;
inline constexpr ControlId kLogDistAsEnteredId{2401, "logDistAsEntered"};
inline constexpr ControlId kLogDistMilesId{2402, "logDistMiles"};
inline constexpr ControlId kLogDistKmId{2403, "logDistKm"};
// The date-format numbers start at 2412, above the column controls' 2404 to 2410, so numeric order
// does not follow declaration order.
inline constexpr ControlId kLogDateMdyId{2412, "logDateMdy"};
inline constexpr ControlId kLogDateDmyId{2413, "logDateDmy"};
inline constexpr ControlId kLogDateNamedId{2414, "logDateNamed"};
inline constexpr ControlId kLogColumnListId{2404, "logColumnList"};
inline constexpr ControlId kLogMoveUpId{2405, "logMoveUp"};
inline constexpr ControlId kLogMoveDownId{2406, "logMoveDown"};
inline constexpr ControlId kLogRemoveId{2408, "logRemove"};
inline constexpr ControlId kLogRestoreId{2409, "logRestore"};
inline constexpr ControlId kLogAddId{2407, "logAdd"};
inline constexpr ControlId kLogAddChoiceId{2410, "logAddChoice"};

const DialogTemplate& LogViewPrefsTemplate();

} // namespace fellstride::res
