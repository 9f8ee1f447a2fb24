/*
 * Gives template 146 its control numbers: one for each line of the entry's description, plus the
 * notes label and the notes edit. kDetailNotesId has the same number, 1011, as the Notes page's
 * edit.
 */
#pragma once

// The entry detail screen: one entry as sentences, its notes read-only below.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kEntryDetailTemplateId = 146;
inline constexpr ControlId kDetailActivityLineId{1028, "detailActivityLine"};
inline constexpr ControlId kDetailDateLineId{1031, "detailDateLine"};
inline constexpr ControlId kDetailCategoryLineId{1035, "detailCategoryLine"};
inline constexpr ControlId kDetailDistanceLineId{1030, "detailDistanceLine"};
inline constexpr ControlId kDetailConditionsLineId{1032, "detailConditionsLine"};
inline constexpr ControlId kDetailWeightLineId{1033, "detailWeightLine"};
inline constexpr ControlId kDetailNotesLabelId{1036, "detailNotesLabel"};
inline constexpr ControlId kDetailNotesId{1011, "detailNotes"};

const DialogTemplate& EntryDetailTemplate();

} // namespace fellstride::res
