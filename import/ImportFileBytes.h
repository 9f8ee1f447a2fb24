#pragma once

// The one place where the import opens a file. It checks, without blocking,
// that the path names a regular file of a size an activity file can have
// before reading a byte, so that a FIFO or a device never stalls an import.

#include <string>
#include <vector>

namespace fellstride::import {

// Larger files are refused: no workout file comes near it, and reading one
// whole must stay affordable.
inline constexpr std::size_t kMaxImportFileBytes = 64u * 1024u * 1024u;

struct ImportFileBytes {
    std::vector<char> bytes;
    // Empty when the bytes were read; else why the file could not be.
    std::u16string failure;
};

ImportFileBytes ReadImportFile(const std::string& path);

} // namespace fellstride::import
