#pragma once

// Before a save, when another program (a sync tool bringing another
// computer's version) changed the data file while it was open here: its
// version is merged into the log instead of being overwritten, and kept
// beside the file where it cannot be merged whole. The same for a version
// that landed during a save and was set aside by it.

#include "platform/core/UserText.h"

#include <string>

namespace fellstride {

class LogDocument;

struct OtherVersionMerge {
    bool mayGoOn = true; // false: the save must not go ahead; message says why
    UserText message;    // what the user is told with the save
    // A copy of the other version that the save after the merge makes
    // needless: its entries are all in the log. Removed once that save succeeded.
    std::string needlessCopy;
};

OtherVersionMerge MergeOtherVersion(LogDocument& log, const std::string& path);

// The version the last save of log found in the place of path and set aside
// at kept: merged in, for the save to write again.
OtherVersionMerge MergeSetAsideVersion(LogDocument& log, const std::string& path,
                                       const std::string& kept);

} // namespace fellstride
