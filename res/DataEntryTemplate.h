/*
 * Names each control of template 130 with an id number and a string name, which the template and
 * the code that fills the page share.
 */
#pragma once

// The "Data Entry" page of the entry sheet: every field of a log entry.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

// The page's own id, 130, is distinct from the numbers of its controls.
inline constexpr int kDataEntryTemplateId = 130;
inline constexpr ControlId kEntryCategoryId{2001, "entryCategory"};
// The date takes 1015, set apart from the 2001 to 2020 run that holds most of the inputs.
inline constexpr ControlId kEntryDateId{1015, "entryDate"};
inline constexpr ControlId kEntryLocationId{2003, "entryLocation"};
inline constexpr ControlId kEntryActivityId{2004, "entryActivity"};
inline constexpr ControlId kEntryDistanceId{2005, "entryDistance"};
inline constexpr ControlId kEntryMilesId{2006, "entryMiles"};
inline constexpr ControlId kEntryKmId{2007, "entryKm"};
inline constexpr ControlId kEntryHoursId{2008, "entryHours"};
inline constexpr ControlId kEntryMinutesId{2009, "entryMinutes"};
inline constexpr ControlId kEntrySecondsId{2010, "entrySeconds"};
inline constexpr ControlId kEntryConditionsId{2011, "entryConditions"};
inline constexpr ControlId kEntryTemperatureWordId{2012, "entryTemperatureWord"};
// These two take 1042 and 1043. The Data Entry prefs page's exact-temperature choice follows at
// 1044 to 1046.
inline constexpr ControlId kEntryExactTemperatureId{1042, "entryExactTemperature"};
inline constexpr ControlId kEntryTemperatureScaleId{1043, "entryTemperatureScale"};
inline constexpr ControlId kEntryHeartRateId{2015, "entryHeartRate"};
inline constexpr ControlId kEntryWeightId{2016, "entryWeight"};
inline constexpr ControlId kEntryLbsId{2017, "entryLbs"};
inline constexpr ControlId kEntryKgId{2018, "entryKg"};
inline constexpr ControlId kEntryEventId{2019, "entryEvent"};
inline constexpr ControlId kEntryEquipmentId{2020, "entryEquipment"};
// The user field is 2013, between the seconds and conditions numbers rather than after equipment.
inline constexpr ControlId kEntryUserFieldId{2013, "entryUserField"};
// The labels take 2023 to 2034. Weight comes before bpm in number, unlike the order they are
// listed in.
inline constexpr ControlId kEntryHeartRateLabelId{2023, "entryHeartRateLabel"};
inline constexpr ControlId kEntryBpmLabelId{2025, "entryBpmLabel"};
inline constexpr ControlId kEntryWeightLabelId{2024, "entryWeightLabel"};
inline constexpr ControlId kEntryEventLabelId{2026, "entryEventLabel"};
inline constexpr ControlId kEntryEquipmentLabelId{2027, "entryEquipmentLabel"};
inline constexpr ControlId kEntryUserFieldLabelId{2028, "entryUserFieldLabel"};
inline constexpr ControlId kEntryCategoryLabelId{2029, "entryCategoryLabel"};
inline constexpr ControlId kEntryLocationLabelId{2030, "entryLocationLabel"};
inline constexpr ControlId kEntryActivityLabelId{2031, "entryActivityLabel"};
inline constexpr ControlId kEntryDistanceLabelId{2032, "entryDistanceLabel"};
inline constexpr ControlId kEntryDurationLabelId{2033, "entryDurationLabel"};
inline constexpr ControlId kEntryConditionsLabelId{2034, "entryConditionsLabel"};

const DialogTemplate& DataEntryTemplate();

} // namespace fellstride::res
