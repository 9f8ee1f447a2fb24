#pragma once

// Where the lock of a data file lives. Every spelling of the same file (a
// symbolic link, "..", a relative name) must find the same lock, so the lock
// is keyed on the file the path finally names: beside that file for programs
// on any computer that sees the folder, and by device and inode for programs
// on this computer, which also catches a hard link under another name.

#include <string>

namespace fellstride {

struct LockKey {
    // The lock file beside the resolved data file: "<real path>.lock".
    std::string besidePath;
    // "<device>-<inode>" of the data file; empty while the file does not exist.
    std::string fileIdentity;
};

LockKey LockKeyFor(const std::string& dataPath);

} // namespace fellstride
