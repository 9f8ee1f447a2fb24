#pragma once

// Before a save, when another program (a sync tool bringing another
// computer's version) changed the data file while it was open here: its
// version is merged into the log instead of being overwritten, and kept
// beside the file where it cannot be merged whole.

#include "platform/core/UserText.h"

#include <string>

namespace fellstride {

class LogDocument;

struct OtherVersionMerge {
    bool mayGoOn = true; // false: the save must not go ahead; message says why
    UserText message;    // what the user is told with the save
};

OtherVersionMerge MergeOtherVersion(LogDocument& log, const std::string& path);

} // namespace fellstride
