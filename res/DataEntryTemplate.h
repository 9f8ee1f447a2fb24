#pragma once

// The "Data Entry" page of the entry sheet: every field of a log entry.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kDataEntryTemplateId = 130;
inline constexpr int kEntryCategoryId = 2001;
inline constexpr int kEntryDateId = 1015;
inline constexpr int kEntryLocationId = 2003;
inline constexpr int kEntryActivityId = 2004;
inline constexpr int kEntryDistanceId = 2005;
inline constexpr int kEntryMilesId = 2006;
inline constexpr int kEntryKmId = 2007;
inline constexpr int kEntryHoursId = 2008;
inline constexpr int kEntryMinutesId = 2009;
inline constexpr int kEntrySecondsId = 2010;
inline constexpr int kEntryConditionsId = 2011;
inline constexpr int kEntryTemperatureWordId = 2012;
inline constexpr int kEntryExactTemperatureId = 1042;
inline constexpr int kEntryTemperatureScaleId = 1043;
inline constexpr int kEntryHeartRateId = 2015;
inline constexpr int kEntryWeightId = 2016;
inline constexpr int kEntryLbsId = 2017;
inline constexpr int kEntryKgId = 2018;
inline constexpr int kEntryEventId = 2019;
inline constexpr int kEntryEquipmentId = 2020;
inline constexpr int kEntryUserFieldId = 2013;
inline constexpr int kEntryHeartRateLabelId = 2023;
inline constexpr int kEntryBpmLabelId = 2025;
inline constexpr int kEntryWeightLabelId = 2024;
inline constexpr int kEntryEventLabelId = 2026;
inline constexpr int kEntryEquipmentLabelId = 2027;
inline constexpr int kEntryUserFieldLabelId = 2028;

const DialogTemplate& DataEntryTemplate();

} // namespace fellstride::res
