#pragma once

// Template 152: the "Data File" dialog, the path of the data file and the button
// that chooses another one. The dialog frame adds OK and Cancel.

#include "platform/core/DialogTemplate.h"

namespace fellstride::res {

inline constexpr int kDataFileTemplateId = 152;
inline constexpr ControlId kDataFilePathId{1037, "dataFilePath"};
inline constexpr ControlId kDataFileChooseId{1039, "dataFileChoose"};

const DialogTemplate& DataFileTemplate();

} // namespace fellstride::res
