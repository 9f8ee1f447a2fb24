#pragma once

// Copies a file that is about to be replaced, such as a data file that could
// not be read whole, to a new file. Holes stay holes, so a sparse file of
// gigabytes costs only what it holds; the file system clones the file where
// it can. The original is only ever read.

#include "platform/core/FileCalls.h"
#include "platform/core/FileError.h"

#include <cstdint>
#include <string>

namespace fellstride {

// Copies the regular file from to the new file to, which must not exist yet.
// The copy is written under a temporary name beside from, the one a save's
// temporary file has, and takes its name only when complete, so a copy cut
// short never looks like a kept original. Refuses before creating anything
// when the disk has not room for the copy. Empty on success; else the reason
// with step FileStep::Backup, and to does not exist.
FileError CopyForBackup(const std::string& from, const std::string& to,
                        FileCalls& calls = DefaultFileCalls());

} // namespace fellstride
