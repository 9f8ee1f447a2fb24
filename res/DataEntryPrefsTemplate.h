/*
 * Gives each control of template 2100 a number and a name, and declares the function that returns
 * the template built from them.
 */
#pragma once

// Template 2100: the "Data Entry" page, which fields a new entry records and how
// it is preset.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kDataEntryPrefsTemplateId = 2100;
inline constexpr ControlId kPrefHeartRateId{2101, "prefHeartRate"};
inline constexpr ControlId kPrefWeightId{2102, "prefWeight"};
inline constexpr ControlId kPrefDefaultWeightId{2103, "prefDefaultWeight"};
inline constexpr ControlId kPrefWeightUnitId{2104, "prefWeightUnit"};
inline constexpr ControlId kPrefWeightAutoId{2105, "prefWeightAuto"};
inline constexpr ControlId kPrefEquipmentId{2106, "prefEquipment"};
inline constexpr ControlId kPrefEventId{2107, "prefEvent"};
inline constexpr ControlId kPrefUserFieldId{2108, "prefUserField"};
inline constexpr ControlId kPrefUserFieldLabelId{2109, "prefUserFieldLabel"};
// The two date presets take 2111 and 2112, after the user field's label at 2109.
inline constexpr ControlId kPrefDateTodayId{2111, "prefDateToday"};
inline constexpr ControlId kPrefDateNextDayId{2112, "prefDateNextDay"};
// The exact-temperature choice and its F and C options take 1044 to 1046, outside the 2100s of the
// rest of the page. They directly follow the entry page's exact temperature field and scale label
// at 1042 and 1043.
inline constexpr ControlId kPrefExactTempId{1044, "prefExactTemp"};
inline constexpr ControlId kPrefExactTempFId{1045, "prefExactTempF"};
inline constexpr ControlId kPrefExactTempCId{1046, "prefExactTempC"};

const DialogTemplate& DataEntryPrefsTemplate();

} // namespace fellstride::res
