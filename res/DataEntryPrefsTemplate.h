#pragma once

// Template 2100: the "Data Entry" page, which fields a new entry records and how
// it is preset.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kDataEntryPrefsTemplateId = 2100;
inline constexpr int kPrefHeartRateId = 2101;
inline constexpr int kPrefWeightId = 2102;
inline constexpr int kPrefDefaultWeightId = 2103;
inline constexpr int kPrefWeightUnitId = 2104;
inline constexpr int kPrefWeightAutoId = 2105;
inline constexpr int kPrefEquipmentId = 2106;
inline constexpr int kPrefEventId = 2107;
inline constexpr int kPrefUserFieldId = 2108;
inline constexpr int kPrefUserFieldLabelId = 2109;
inline constexpr int kPrefDateTodayId = 2111;
inline constexpr int kPrefDateNextDayId = 2112;
inline constexpr int kPrefExactTempId = 1044;
inline constexpr int kPrefExactTempFId = 1045;
inline constexpr int kPrefExactTempCId = 1046;

const DialogTemplate& DataEntryPrefsTemplate();

} // namespace fellstride::res
