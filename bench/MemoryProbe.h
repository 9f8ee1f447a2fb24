#pragma once

#include <string>

namespace fellstride::bench {

inline constexpr const char* kMemoryProbeFlag = "--memory-probe";

// Peak memory, in bytes, that opening the log adds to a fresh process: the
// benchmark starts itself again with kMemoryProbeFlag and the log's path, and the
// new process reports how far its peak resident size rose while it read the file
// and decoded every entry. A fresh process, because a process that has run the
// benchmarks holds freed memory that the open would reuse unseen.
long PeakBytesOfOpenLog(const std::string& path);

// The new process's part: measures and prints the number of bytes.
int RunMemoryProbe(const std::string& path);

} // namespace fellstride::bench
