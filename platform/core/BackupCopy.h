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

// Room a backup leaves free, so that the save that follows it still fits.
inline constexpr std::uint64_t kBackupReserveBytes = std::uint64_t{16} << 20;

// Copies the regular file from to the new file to, which must not exist yet.
// Refuses before creating anything when the disk has not room for the copy
// and kBackupReserveBytes. Empty on success; else the reason with step
// FileStep::Backup, and to does not exist.
FileError CopyForBackup(const std::string& from, const std::string& to,
                        FileCalls& calls = DefaultFileCalls());

} // namespace fellstride
