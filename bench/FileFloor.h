#pragma once

// The physical floor of open and save: moving the file's bytes and nothing else.

#include <string>
#include <vector>

namespace fellstride::bench {

std::vector<char> ReadWholeFile(const std::string& path);
// Writes bytes to a temporary file beside path, fsyncs it, renames it over path
// and fsyncs the folder: the least a save that never loses data can do.
void WriteFileDurably(const std::string& path, const std::vector<char>& bytes);

} // namespace fellstride::bench
