#include "platform/core/MemoryTuning.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fellstride {

namespace {

// Blocks below this come from the heap and stay there when freed; the largest
// log's row table and notes are a few megabytes.
constexpr int kLargeBlockBytes = 64 * 1024 * 1024;
// Smaller blocks are not worth a system call.
constexpr std::size_t kPopulateBytes = 256 * 1024;
// The heap set aside at start on huge pages: the largest log with its rows,
// notes and sort keys fits, so opening it faults a handful of huge pages
// instead of thousands of small ones.
constexpr std::size_t kHugeHeapBytes = 48 * 1024 * 1024;
constexpr std::uintptr_t kHugePageBytes = 2 * 1024 * 1024;

// Grows the heap by kHugeHeapBytes at once and asks for that range to be
// backed by huge pages when it is first touched. Freed, the block stays at the
// heap's top (see the trim threshold) for every later allocation.
void PutHeapOnHugePages() {
#ifdef MADV_HUGEPAGE
    void* block = std::malloc(kHugeHeapBytes);
    if (block == nullptr) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::uintptr_t last = (begin + kHugeHeapBytes) & ~(kHugePageBytes - 1);
    if (first < last) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    std::free(block);
#endif
}

} // namespace

void KeepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
    PutHeapOnHugePages();
}
void PopulateForWriting(void* block, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    if (size < kPopulateBytes) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + size) & ~(page - 1);
    // A block whose first page is already backed is reused memory of the
    // process (see KeepFreedMemoryForReuse), where populating walks pages for
    // nothing.
    unsigned char resident = 0;
    if (first < last && ::mincore(reinterpret_cast<void*>(first), page, &resident) == 0 &&
        (resident & 1) == 0) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)block;
    (void)size;
#endif
}

} // namespace fellstride
