#include "platform/core/MemoryTuning.h"

#include <malloc.h>

namespace fellstride {

namespace {

// Blocks below this come from the heap and stay there when freed; the largest
// log's row table and notes are a few megabytes.
constexpr int kLargeBlockBytes = 64 * 1024 * 1024;

} // namespace

void KeepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
}

} // namespace fellstride
