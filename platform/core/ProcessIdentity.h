#pragma once

// Which program runs where, as a lock file records it and as another program
// judges it: the process id, the name of the program file and the computer's
// host name. The rules are those of the lock files an older build wrote with
// QLockFile, so that either build recognises the other's lock.

#include <string>
#include <string_view>

namespace fellstride {

// The host name of this computer; empty when the system does not say.
std::string ThisHostName();

// The file name (no folder) of the program running as process pid, as
// /proc names it; empty when it cannot be read.
std::string ProgramNameOfProcess(long long pid);

// False when no process pid runs on this computer, or when one does under a
// program name other than programName (the id was given to another program);
// an empty programName accepts any program.
bool IsProcessRunning(long long pid, std::string_view programName);

} // namespace fellstride
