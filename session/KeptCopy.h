#pragma once

// Copies of a data file kept beside it: the original of a file that was not
// read whole, kept before the first save replaces it, and another program's
// version that could not be merged.

#include <string>

namespace fellstride {

// "<path>.<what>-YYYYMMDD-HHMMSS" in local time, as the user reads the folder,
// with "-2", "-3"... when that name is taken.
std::string KeptCopyPath(const std::string& path, const char* what);

inline constexpr char kUnreadableCopy[] = "unreadable";
inline constexpr char kConflictCopy[] = "conflict";

} // namespace fellstride
