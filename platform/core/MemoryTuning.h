#pragma once

#include <cstddef>

namespace fellstride {

// Keeps the memory of large blocks for reuse instead of handing it back to the
// system at every free. The log is decoded whole on every refill and the file is
// read whole on open; returning those blocks only to fault the same pages back in
// costs more than the work itself (in sandboxed systems many times more).
void KeepFreedMemoryForReuse();

// Asks the system to back a large block that is about to be written whole with
// memory at once, rather than page by page as it is first touched: one call in
// place of a fault per page. A hint only; nothing changes when it is refused,
// and memory the process already uses is left as it is.
void PopulateForWriting(void* block, std::size_t size);

} // namespace fellstride
