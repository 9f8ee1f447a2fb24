#pragma once

// What a path names, found before it is opened. Opening a named pipe for
// reading waits for a writer and opening a device can act on it, so a file
// that is to be read is looked at with stat first and opened only when it is
// a regular file (or a link to one) of a size a log can have.

#include "platform/core/FileCalls.h"
#include "platform/core/FileError.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace fellstride {

FileKind KindOfMode(mode_t mode);

// Empty when path names a regular file (or a link to one) of at most
// maxBytes; else the refusal: the kind it is, the error of stat (with kind
// Missing or DanglingLink when nothing is there), or EFBIG when it is larger.
// Never opens the path.
FileError CheckReadablePath(const std::string& path,
                            std::uint64_t maxBytes = kMaxReadableFileBytes);

// The same rules for a file already open, as a guard against the path having
// been replaced between the look and the opening.
FileError CheckReadableDescriptor(int fd, std::uint64_t maxBytes = kMaxReadableFileBytes);

// Opens path for reading without ever blocking or taking a terminal, after
// CheckReadablePath and again checked on the open descriptor. Returns the
// descriptor, or -1 with the reason in failure.
int OpenForReading(const std::string& path, FileError& failure,
                   FileCalls& calls = DefaultFileCalls(),
                   std::uint64_t maxBytes = kMaxReadableFileBytes);

} // namespace fellstride
