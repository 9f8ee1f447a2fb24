#pragma once

#include <string>

namespace fellstride::bench {

// Peak memory, in bytes, that opening the log adds to a fresh process: a child
// process reads the file and decodes every entry, and reports how far its peak
// resident size rose above where it stood before.
long PeakBytesOfOpenLog(const std::string& path);

} // namespace fellstride::bench
