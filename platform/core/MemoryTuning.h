#pragma once

namespace fellstride {

// Keeps the memory of large blocks for reuse instead of handing it back to the
// system at every free. The log is decoded whole on every refill and the file is
// read whole on open; returning those blocks only to fault the same pages back in
// costs more than the work itself (in sandboxed systems many times more).
void KeepFreedMemoryForReuse();

} // namespace fellstride
