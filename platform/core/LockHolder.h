#pragma once

// What a lock file says of the program holding it: one line each for the
// process id, the program's file name and the computer's host name, the
// layout an older build's QLockFile writes and reads (it writes two more
// lines, which are ignored here).

#include <optional>
#include <string>
#include <string_view>

namespace fellstride {

struct LockHolder {
    long long pid = 0;
    std::string program;
    std::string host;
    // Seconds since the holder last renewed the lock (the file's modification time).
    long long ageSeconds = 0;
};

// The lines for this process on this computer.
std::string LockContentOfThisProcess();

// The holder the content names; nullopt when its first line is no process id
// above 0 (a lock left half made, or no lock of ours). Lines after the third
// are ignored, and missing ones are empty.
std::optional<LockHolder> ParseLockContent(std::string_view content);

} // namespace fellstride
