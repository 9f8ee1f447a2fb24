#pragma once

// The one place where the import opens a file: through the shared check that
// refuses, without blocking, anything but a regular file of a size a file to
// read can have, so that a FIFO or a device never stalls an import.

#include "platform/core/UserText.h"

#include <string>
#include <vector>

namespace fellstride::import {

struct ImportFileBytes {
    std::vector<char> bytes;
    // Empty when the bytes were read; else why the file could not be.
    UserText failure;
};

ImportFileBytes ReadImportFile(const std::string& path);

} // namespace fellstride::import
